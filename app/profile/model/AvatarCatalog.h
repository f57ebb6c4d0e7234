#pragma once

#include "app/ui/rules/Levels.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

enum class AvatarTier { free, earned };

// One avatar a user can wear, as the picker lists it.
struct AvatarOption {
    std::string id;
    std::string name;
    AvatarTier tier = AvatarTier::free;
    std::string category;
    int64_t sort = 0;
    std::vector<std::string> tags;

    friend bool operator==(const AvatarOption&, const AvatarOption&) = default;
};

// One element of the "avatars" resource as the avatar catalogue reads it: `id` and `kind` are required,
// the rest may be absent (or null).
struct AvatarDescriptor {
    std::string id;
    std::string kind;
    std::optional<std::string> tier;
    std::optional<std::string> asset;
    std::optional<std::string> nameKey;
    std::optional<std::string> category;
    std::optional<int64_t> sort;
    std::optional<std::vector<std::string>> tags;
};

// The whole "avatars" document, or nothing at all when any element does not read: a half-read catalogue
// would silently offer a different set of avatars than the one shipped.
[[nodiscard]] std::vector<AvatarDescriptor> readAvatarDescriptors(std::string_view json);
// The "avatar-names" document (name key to display text); empty when it is not an object of texts.
[[nodiscard]] std::map<std::string, std::string> readAvatarNames(std::string_view json);

// The display name of an entry: its name's text, else the last "_" piece of the key split into words
// before each capital letter ("nightOwl" reads "night Owl"), else the id.
[[nodiscard]] std::string avatarDisplayName(const std::map<std::string, std::string>& names,
                                            const std::optional<std::string>& nameKey, const std::string& id);

// The avatars this build ships, read once from the resources. Immutable after construction, so any thread
// may read it.
class AvatarCatalog {
public:
    static constexpr const char* defaultAvatarID = "speed-dynamic";

    // `hasPicture` tells whether the picture "<name>.png" ships.
    AvatarCatalog(std::string_view avatarsJson, std::string_view namesJson,
                  const std::function<bool(const std::string&)>& hasPicture);

    // In catalogue order (by `sort`, equal values in file order).
    [[nodiscard]] const std::vector<AvatarOption>& options() const noexcept { return options_; }
    // The option of an id, none meaning the default avatar.
    [[nodiscard]] const AvatarOption* option(const std::optional<std::string>& id) const;
    // Whether this build can draw the avatar: none, the default, or a static avatar with both pictures.
    [[nodiscard]] bool isKnown(const std::optional<std::string>& id) const;
    [[nodiscard]] bool hasPictures(const std::string& id) const { return staticAssets_.contains(id); }
    [[nodiscard]] std::string displayName(const std::optional<std::string>& nameKey,
                                          const std::string& id) const {
        return avatarDisplayName(names_, nameKey, id);
    }
    // The picture's resource name without extension: the static avatar's own, else the tyre of the speed
    // level ("tyre_very-fast_large").
    [[nodiscard]] std::string imageName(const std::optional<std::string>& id, ui::SpeedLevel level,
                                        bool large) const;

    // "slow", "below-average" ... "extremely-fast": the tyre pictures' speed class names.
    [[nodiscard]] static std::string_view speedClassName(ui::SpeedLevel level);

private:
    std::map<std::string, std::string> staticAssets_;
    std::map<std::string, std::string> names_;
    std::vector<AvatarOption> options_;
};

} // namespace keystrel
