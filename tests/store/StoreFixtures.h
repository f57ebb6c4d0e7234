#pragma once

#include "api/albums/Storefront.h"

#include <string>
#include <vector>

namespace keystrel::testing {

// Storefront pieces built in code: items with fresh ids, sections of a layout and a number of items.
inline AlbumReference storeAlbum(const std::string& title) {
    AlbumReference album;
    album.id = Uuid::random();
    album.title = title;
    return album;
}

inline AlbumFolder storeFolder(const std::string& name) {
    AlbumFolder folder;
    folder.id = Uuid::random();
    folder.name = name;
    return folder;
}

inline Storefront::Section section(const std::string& name, Storefront::Layout layout, std::size_t count) {
    Storefront::Section made{name, layout, {}};
    for (std::size_t index = 0; index < count; ++index) {
        made.items.emplace_back(storeAlbum(name + " " + std::to_string(index)));
    }
    return made;
}

} // namespace keystrel::testing
