/*
 * Decides which parts a store entry's summary line shows and, separately, writes a count in short
 * form. statsLine sets only flags and the folder count; it formats no text itself.
 */
#include "AlbumStats.h"

#include <cmath>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

namespace keystrel {

AlbumStatsLine statsLine(const StoreAlbumItem& item, bool compact) {
    AlbumStatsLine line;
    if (item.folderAlbums) {
        // A negative album count becomes 0. Returning here leaves the rating and download flags
        // off for a folder.
        line.folderAlbums = std::max<std::int64_t>(*item.folderAlbums, 0);
        return line;
    }
    const bool rated = item.reviews >= 1 && std::isfinite(item.rating);
    const bool downloaded = item.downloads >= 1;
    if (compact) {
        line.rating = rated;
        // With no reviews and 12 downloads this is set; a single review with a finite rating
        // clears it.
        line.downloadGroup = !rated && downloaded;
    } else {
        line.rating = rated;
        line.separator = rated && downloaded;
        line.downloadText = downloaded;
    }
    return line;
}

std::string compactCount(std::int64_t count, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where(locale.c_str());
    const icu::number::FormattedNumber formatted = icu::number::NumberFormatter::withLocale(where)
                                                       .notation(icu::number::Notation::compactShort())
                                                       .formatInt(count, status);
    std::string text;
    if (U_SUCCESS(status)) {
        formatted.toString(status).toUTF8String(text);
    }
    // Checked after both steps, since toString can fail too.
    if (U_FAILURE(status) || text.empty()) {
        return std::to_string(count);
    }
    return text;
}

} // namespace keystrel
