/*
 * Decides when the newest albums and their placeholders show, and words the texts on a tile.
 */
#include "app/home/model/NewestAlbums.h"

#include "core/NumberText.h"

namespace keystrel {

bool showsNewestAlbums(bool isOnlineAvailable, bool isLoading, bool hasAlbums) {
    return isOnlineAvailable && (isLoading || hasAlbums);
}

bool showsNewestAlbumPlaceholders(bool isLoading, bool hasAlbums) {
    // Availability plays no part here, so this can be true while showsNewestAlbums is false.
    return isLoading && !hasAlbums;
}

std::string albumKindTag(bool isChallenging, const HomeLocale& locale) {
    return locale.text(isChallenging ? QT_TRANSLATE_NOOP("Home", "Challenging")
                                     : QT_TRANSLATE_NOOP("Home", "Casual"));
}

std::string albumTextsCount(int64_t textsCount, const HomeLocale& locale) {
    // The count is passed twice, as formatted text for the placeholder and as the number that
    // selects the plural form.
    return localizedText(locale, QT_TRANSLATE_N_NOOP("Home", "%lld texts"),
                         {wholeText(locale.locale, textsCount, false)}, textsCount);
}

std::optional<std::string> albumRatingText(int64_t reviewsCount, double averageRating,
                                           const HomeLocale& locale) {
    // Without reviews the average says nothing, so it is not read.
    if (reviewsCount < 1) {
        return std::nullopt;
    }
    return decimalText(locale.locale, averageRating, 1);
}

} // namespace keystrel
