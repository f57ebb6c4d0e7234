#pragma once

#include "StoreItems.h"

#include <optional>
#include <string>

namespace keystrel {

// The parts of the one-line summary under a store entry's title, left to right. A folder shows only its
// album count; the compact form of an album keeps one figure, the rating before the downloads.
struct AlbumStatsLine {
    std::optional<std::int64_t> folderAlbums;
    bool rating = false;
    bool separator = false;
    // "%1 downloads", the full form's last part.
    bool downloadText = false;
    // The download symbol and count, the compact form's fallback.
    bool downloadGroup = false;

    friend bool operator==(const AlbumStatsLine&, const AlbumStatsLine&) = default;
};

// A rating counts only with a review behind it and a finite value.
[[nodiscard]] AlbumStatsLine statsLine(const StoreAlbumItem& item, bool compact);

// The count in the locale's short compact notation ("950", "1.2K" in English); `locale` is an ICU or
// BCP 47 name. Falls back to the plain digits when the locale's data cannot format it.
[[nodiscard]] std::string compactCount(std::int64_t count, const std::string& locale);

} // namespace keystrel
