/*
 * Turns a shared, read-only LeaderboardRow into the Qt types the cards bind to. Each accessor
 * converts on every call and caches nothing. A default-constructed RacerRow holds no row, so each
 * accessor tests the pointer first and then gives an empty or invalid value; the speed title alone
 * falls back to that of speed 0.
 */
#include "RacerRow.h"

#include "app/results/model/SpeedSummary.h"
#include "app/support/TextConversion.h"
#include "app/ui/rules/Levels.h"

#include <QCoreApplication>
#include <array>

namespace keystrel {

namespace {

// The speed levels' titles come from the results' rules; the leaderboard says them in its own catalogue.
[[maybe_unused]] constexpr std::array<const char*, 7> speedLevelTitles{
    QT_TRANSLATE_NOOP("RacerRow", "Steady Start!"),     QT_TRANSLATE_NOOP("RacerRow", "Gaining Momentum!"),
    QT_TRANSLATE_NOOP("RacerRow", "Great Pace!"),       QT_TRANSLATE_NOOP("RacerRow", "Fantastic Speed!"),
    QT_TRANSLATE_NOOP("RacerRow", "Impressive Speed!"), QT_TRANSLATE_NOOP("RacerRow", "Blazing Fast!"),
    QT_TRANSLATE_NOOP("RacerRow", "Lightning Speed!"),
};

} // namespace

// Lower-cased so that one id has one spelling; `LeaderboardRowsModel::indexOfRow` compares against
// this form.
QString RacerRow::rowId() const {
    return row_ ? qText(row_->id().text()).toLower() : QString();
}

QString RacerRow::displayName() const {
    return row_ ? qText(row_->entry.displayName) : QString();
}

QUrl RacerRow::pictureURL() const {
    if (!row_ || !row_->entry.profilePicture) {
        return {};
    }
    // Strict mode refuses a malformed address instead of repairing it, and the caller then gets
    // the same empty URL as for no picture.
    const QUrl url(qText(*row_->entry.profilePicture), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

QString RacerRow::avatarID() const {
    return row_ && row_->entry.avatarId ? qText(*row_->entry.avatarId) : QString();
}

QString RacerRow::rankText() const {
    return row_ ? qText(row_->rankText) : QString();
}

QString RacerRow::country() const {
    return row_ ? qText(row_->entry.country) : QString();
}

QString RacerRow::flag() const {
    return row_ && row_->flag ? qText(*row_->flag) : QString();
}

QString RacerRow::speedLevelTitle() const {
    // The qualified name is needed because this method hides the free function of the same name.
    // The view is copied to a std::string below, as `translate` takes a null-terminated text. Its
    // context must stay "RacerRow", the one the titles above are marked with.
    const std::string_view title = keystrel::speedLevelTitle(ui::speedLevel(row_ ? row_->wpm : 0));
    return QCoreApplication::translate("RacerRow", std::string(title).c_str());
}

CardTextStyle RacerRow::nameStyle() const {
    // The resolved name style is wrapped in an optional so that it can share the expression with
    // `nullopt`.
    return CardTextStyle(row_ && row_->style ? std::optional(row_->style->name) : std::nullopt);
}

CardTextStyle RacerRow::speedStyle() const {
    return CardTextStyle(row_ && row_->style ? std::optional(row_->style->speed) : std::nullopt);
}

CardAccent RacerRow::accent() const {
    // A racer with a card style may still have no accent, so this is absent in two cases.
    return CardAccent(row_ && row_->style ? row_->style->accent : std::nullopt);
}

CardTheme RacerRow::theme() const {
    return CardTheme(row_ && row_->style ? row_->style->theme : std::nullopt);
}

RacerFigures RacerRow::profileFigures() const {
    if (!row_) {
        return {};
    }
    const auto figures = ProfileFigures::of(row_->entry);
    // Filled by position: the order must follow the members of RacerFigures, and since all are
    // QString the compiler would not notice a swap.
    return {qText(figures.joined),        qText(figures.rankedSessions), qText(figures.practiceSessions),
            qText(figures.totalSessions), qText(figures.bestRankedWpm),  qText(figures.bestPracticeWpm),
            qText(figures.wordsTyped)};
}

} // namespace keystrel
