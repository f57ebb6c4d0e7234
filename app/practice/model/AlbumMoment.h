#pragma once

#include "data/albums/AlbumResults.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>

namespace keystrel {

// A point in an album worth celebrating after a saved attempt: the album completed, or a tenth of its
// steps passed.
struct AlbumMoment {
    enum class Kind { milestone, completed };

    Uuid albumID;
    Uuid runID;
    std::string albumTitle;
    Kind kind = Kind::milestone;
    // Only for a milestone: always 10.
    int64_t percent = 0;

    // Completion wins over the milestone; nothing when the attempt reached neither.
    [[nodiscard]] static std::optional<AlbumMoment> fromOutcome(const Uuid& albumID,
                                                                const AlbumAttemptOutcome& outcome);

    friend bool operator==(const AlbumMoment&, const AlbumMoment&) = default;
};

} // namespace keystrel
