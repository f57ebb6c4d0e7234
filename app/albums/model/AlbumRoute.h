#pragma once

#include "api/albums/AlbumCatalog.h"
#include "data/db/Uuid.h"

#include <optional>
#include <variant>
#include <vector>

namespace keystrel {

// One page of the albums screen's navigation stack: a store folder or an album.
struct AlbumRoute {
    std::variant<AlbumFolder, Uuid> target;

    [[nodiscard]] static AlbumRoute folder(AlbumFolder folder) { return {std::move(folder)}; }
    [[nodiscard]] static AlbumRoute album(const Uuid& albumID) { return {albumID}; }

    [[nodiscard]] const Uuid* albumID() const noexcept { return std::get_if<Uuid>(&target); }
    [[nodiscard]] const AlbumFolder* folderPage() const noexcept { return std::get_if<AlbumFolder>(&target); }

    friend bool operator==(const AlbumRoute&, const AlbumRoute&) = default;
};

using AlbumPath = std::vector<AlbumRoute>;

// The album whose page the user just left by going back one page: `current` is `previous` without its last
// route, and that route was an album. Any other change (a push, a replacement, two pages at once, leaving a
// folder) gives nothing.
[[nodiscard]] std::optional<Uuid> poppedAlbum(const AlbumPath& previous, const AlbumPath& current);

} // namespace keystrel
