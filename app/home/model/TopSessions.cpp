/*
 * Decides what the top sessions card shows and builds the texts of a single row. The connection is
 * checked first, then the load's state together with whether there are sessions to show.
 */
#include "app/home/model/TopSessions.h"

#include "app/home/model/HomeFigures.h"
#include "core/NumberText.h"

namespace keystrel {

TopSessionsContent topSessionsContent(bool isOnlineAvailable, TopSessionsState state, bool hasSessions) {
    if (!isOnlineAvailable) {
        return TopSessionsContent::offline;
    }
    // Only an empty list can show a failure: when a reload fails while sessions are present, they
    // stay visible. An empty list that is still loading skips this branch and ends as loading.
    if (state != TopSessionsState::loading && !hasSessions) {
        return state == TopSessionsState::failed ? TopSessionsContent::failed : TopSessionsContent::empty;
    }
    return hasSessions ? TopSessionsContent::sessions : TopSessionsContent::loading;
}

SessionRowTexts SessionRowTexts::make(int64_t rank, std::string_view displayName, double wpm, bool hasTextID,
                                      std::string_view textTitle, const HomeLocale& locale) {
    SessionRowTexts texts;
    // Rounded once here, so the shown figure and the spoken label can't differ.
    texts.wpm = roundedWhole(wpm);
    texts.rankText = wholeText(locale.locale, rank);
    texts.speedText = wholeText(locale.locale, texts.wpm);
    texts.accessibilityLabel = localizedText(
        locale, QT_TRANSLATE_NOOP("Home", "Rank %lld, %@, %lld WPM"),
        {wholeText(locale.locale, rank, false), displayName, wholeText(locale.locale, texts.wpm, false)});
    texts.hasTextLink = hasTextID && !textTitle.empty();
    if (texts.hasTextLink) {
        texts.textLinkTooltip =
            localizedText(locale, QT_TRANSLATE_NOOP("Home", "Practice \u201c%@\u201d"), {textTitle});
        texts.textLinkLabel = localizedText(locale, QT_TRANSLATE_NOOP("Home", "Practice %@"), {textTitle});
    }
    return texts;
}

} // namespace keystrel
