/*
 * Compares two navigation paths to find the album closed by one step back.
 */
#include "app/albums/model/AlbumRoute.h"

#include <algorithm>

namespace keystrel {

std::optional<Uuid> poppedAlbum(const AlbumPath& previous, const AlbumPath& current) {
    // The size test runs first, so previous has a last route and std::equal stays within it.
    if (previous.size() != current.size() + 1 ||
        !std::equal(current.begin(), current.end(), previous.begin())) {
        return std::nullopt;
    }
    const Uuid* album = previous.back().albumID();
    return album ? std::optional(*album) : std::nullopt;
}

} // namespace keystrel
