/*
 * Turns the mixed albums and folders of a storefront section into the flat items that cards and
 * spotlight slides show. The three conversions keep the section's order; only folders() leaves
 * anything out. Being a folder is carried by `folderAlbums` on a card and by a flag on a spotlight
 * item, and actionOf reads the former to choose the button.
 */
#include "StoreItems.h"

#include <algorithm>

namespace keystrel {
namespace {

std::int64_t count(std::int64_t value) {
    return std::max<std::int64_t>(value, 0);
}

std::optional<std::string> firstCover(const AlbumFolder& folder) {
    if (folder.coverImageURLs.empty()) {
        return std::nullopt;
    }
    return folder.coverImageURLs.front();
}

} // namespace

// The folder test comes first because `isKept` has a meaning for albums only.
StoreAction actionOf(const StoreAlbumItem& item) {
    if (item.isFolder()) {
        return StoreAction::view;
    }
    return item.isKept ? StoreAction::open : StoreAction::get;
}

std::vector<StoreAlbumItem> albumItems(const Storefront::Section& section,
                                       const std::unordered_set<Uuid>& keptIds) {
    std::vector<StoreAlbumItem> items;
    items.reserve(section.items.size());
    for (const Storefront::Item& item : section.items) {
        if (const auto* album = std::get_if<AlbumReference>(&item)) {
            // The braces fill StoreAlbumItem by position, so a change to the order of its fields
            // has to be repeated here and in the folder branch.
            items.push_back({album->id, album->title, album->category, album->coverImageURL,
                             album->averageRating, count(album->reviewsCount), count(album->purchasesCount),
                             std::nullopt, keptIds.contains(album->id)});
        } else {
            const auto& folder = std::get<AlbumFolder>(item);
            // The folder's album count is set even when it is 0, and -1 becomes 0 too, so an empty
            // folder still answers isFolder() with true. Category, rating, reviews and downloads
            // have no source in a folder and stay empty or 0.
            items.push_back(
                {folder.id, folder.name, {}, firstCover(folder), 0, 0, 0, count(folder.albumsCount), false});
        }
    }
    return items;
}

std::vector<StoreSpotlightItem> spotlightItems(const Storefront::Section& section) {
    std::vector<StoreSpotlightItem> items;
    items.reserve(section.items.size());
    for (const Storefront::Item& item : section.items) {
        if (const auto* album = std::get_if<AlbumReference>(&item)) {
            items.push_back({album->id, album->title, album->description, album->coverImageURL, false});
        } else {
            const auto& folder = std::get<AlbumFolder>(item);
            // A folder without a description gets an empty text, since the item's field is not
            // optional.
            items.push_back(
                {folder.id, folder.name, folder.description.value_or(""), firstCover(folder), true});
        }
    }
    return items;
}

std::vector<AlbumFolder> folders(const Storefront::Section& section) {
    std::vector<AlbumFolder> found;
    for (const Storefront::Item& item : section.items) {
        if (const auto* folder = std::get_if<AlbumFolder>(&item)) {
            found.push_back(*folder);
        }
    }
    return found;
}

} // namespace keystrel
