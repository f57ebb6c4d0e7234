#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// A folder of resource files that ships with the application, found the same way from an installed copy
// and from the build tree.
class ResourceBundle {
public:
    explicit ResourceBundle(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The folder named `name`, found from the executable's own folder, never through a path of the build:
    // share/keystrel/<name> beside the executable's folder (<prefix>/bin beside <prefix>/share), or beside
    // one of its parents up to the top of a build tree, which is laid out the same way; else <name> in the
    // executable's own folder. Only a folder no other user can change is taken (`TrustedFile`). Throws
    // TextResourceError "unable to find bundle named <name>", followed by why each folder found was refused.
    [[nodiscard]] static ResourceBundle locate(std::string_view name);

    // The bundle of the text layer, located once on first use.
    [[nodiscard]] static const ResourceBundle& texts();

    // The largest resource file read: the built-in texts of every language are a small part of it.
    static constexpr std::size_t maximumBytes = std::size_t{16} << 20U;

    // The whole file "<name>.<extension>", opened as a `TrustedFile`. Throws TextResourceError when it is
    // missing, unreadable, larger than `maximumBytes` (which is not read past) or where another user could
    // have changed it.
    [[nodiscard]] std::string read(std::string_view name, std::string_view extension) const;

    [[nodiscard]] const std::filesystem::path& folder() const noexcept { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace keystrel
