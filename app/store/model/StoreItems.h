#pragma once

#include "api/albums/Storefront.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace keystrel {

// One card of a rail or a shelf: an album, or a folder when `folderAlbums` is set. Counts from the service
// below 0 are read as 0.
struct StoreAlbumItem {
    Uuid id;
    std::string title;
    std::string category;
    std::optional<std::string> coverURL;
    float rating = 0;
    std::int64_t reviews = 0;
    std::int64_t downloads = 0;
    std::optional<std::int64_t> folderAlbums;
    bool isKept = false;

    [[nodiscard]] bool isFolder() const noexcept { return folderAlbums.has_value(); }

    // A rating that is not a number makes two items unequal.
    friend bool operator==(const StoreAlbumItem&, const StoreAlbumItem&) = default;
};

// One slide of the spotlight banner or one of its tiles.
struct StoreSpotlightItem {
    Uuid id;
    std::string title;
    std::string description;
    std::optional<std::string> coverURL;
    bool isFolder = false;

    friend bool operator==(const StoreSpotlightItem&, const StoreSpotlightItem&) = default;
};

// What a card's button says and does: a folder is viewed, a kept album opened, any other album got.
enum class StoreAction { view, open, get };

[[nodiscard]] StoreAction actionOf(const StoreAlbumItem& item);

// Every item of the section in order; albums whose id is kept are marked, folders never are.
[[nodiscard]] std::vector<StoreAlbumItem> albumItems(const Storefront::Section& section,
                                                     const std::unordered_set<Uuid>& keptIds);
[[nodiscard]] std::vector<StoreSpotlightItem> spotlightItems(const Storefront::Section& section);
// The folders of the section in order; its albums are left out.
[[nodiscard]] std::vector<AlbumFolder> folders(const Storefront::Section& section);

} // namespace keystrel
