#pragma once

#include "data/AppDatabase.h"

#include <optional>

namespace keystrel {

// What "continue" on the album spotlight does with the album it shows.
struct ContinueAlbumAction {
    enum class Kind {
        // No album is shown.
        nothing,
        // A completed album leads to the store for a new one.
        openStore,
        // The album's current step opens in the practice screen.
        openStep,
        // No current step could be found: the album's page opens, or the albums screen without the model.
        showAlbum,
    };

    Kind kind = Kind::nothing;
    // The step for `openStep`, the album for `showAlbum`.
    Uuid id;

    friend bool operator==(const ContinueAlbumAction&, const ContinueAlbumAction&) = default;
};

// Reads the album's progress for an unfinished album; a failed read counts as no progress.
[[nodiscard]] ContinueAlbumAction continueAlbumAction(const std::optional<KeptAlbum>& ongoing,
                                                      const AppDatabase& database);

} // namespace keystrel
