#pragma once

#include "api/albums/AlbumPreview.h"
#include "data/albums/AlbumResults.h"

#include <optional>

namespace keystrel {

// What the album page's main button does.
enum class AlbumPrimaryAction { getIt, download, start, resume, goAgain };

// A kept album is started, continued once any step has an attempt, or gone through again once its run is
// completed; an album that is not kept is downloaded when the user owns it or it is free, and got otherwise
// (also while nothing is known of it).
[[nodiscard]] AlbumPrimaryAction albumPrimaryAction(const std::optional<KeptAlbumProgress>& progress,
                                                    const std::optional<AlbumPreview>& preview);

} // namespace keystrel
