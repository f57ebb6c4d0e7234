/*
 * Builds the greeting, the practice line and the coaching tips from values the caller passes in,
 * including the current time and the random source, so the same input gives the same text. Tips
 * travel as translated strings: `homeTips` makes the list once for a locale, and `randomTip` and
 * `nextTip` pick from that list.
 */
#include "app/home/model/HomeGreeting.h"

#include "app/progress/model/UserCalendar.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>

namespace keystrel {

namespace {

// The order here is the order in which `nextTip` steps through the tips. The entries are
// untranslated keys; `homeTips` looks them up.
constexpr std::array<const char*, 8> tipKeys{
    QT_TRANSLATE_NOOP("Home", "Use all 10 fingers and never look at the keyboard, even at 1 WPM."),
    QT_TRANSLATE_NOOP("Home", "Mastering 10-finger typing takes patience. Being slow at first is normal."),
    QT_TRANSLATE_NOOP("Home",
                      "Use training session settings to customize difficulty and focus on weak areas."),
    QT_TRANSLATE_NOOP("Home", "'Create Your Text' is perfect for practicing study material or custom texts."),
    QT_TRANSLATE_NOOP("Home", "Track your speed over time to see real progress and motivation."),
    QT_TRANSLATE_NOOP("Home",
                      "Review your session stats carefully to identify weaknesses and improve faster."),
    QT_TRANSLATE_NOOP("Home", "Struggling with a word? Focus on it using 'Repeat Single Word' mode."),
    QT_TRANSLATE_NOOP("Home", "At first, you can turn on 'Ignore Special Characters' and 'Ignore Casing' to "
                              "focus solely on learning "
                              "the letters."),
};

} // namespace

// Both ranges include their ends: 5 to 11 is morning, 12 to 17 afternoon, and the rest, 18 to 4
// across midnight, evening.
std::string timeGreeting(Date now, const HomeLocale& locale) {
    const int hour = UserCalendar(locale.locale, locale.timeZone).hour(now);
    if (hour >= 5 && hour <= 11) {
        return locale.text(QT_TRANSLATE_NOOP("Home", "Good morning"));
    }
    if (hour >= 12 && hour <= 17) {
        return locale.text(QT_TRANSLATE_NOOP("Home", "Good afternoon"));
    }
    return locale.text(QT_TRANSLATE_NOOP("Home", "Good evening"));
}

std::string greetingLine(const std::optional<HomeStats>& stats, Date now, const HomeLocale& locale) {
    // Missing figures and figures without a session are treated alike, which also makes the
    // dereference below valid.
    if (!stats || !stats->lastSessionDate) {
        return locale.text(
            QT_TRANSLATE_NOOP("Home", "Start with a practice run, or write a text of your own to type."));
    }
    const int64_t days =
        UserCalendar(locale.locale, locale.timeZone).daysBetween(*stats->lastSessionDate, now);
    // Yesterday has a sentence of its own, so the counted text below starts at 2 days.
    if (days == 1) {
        return locale.text(
            QT_TRANSLATE_NOOP("Home", "You last practiced yesterday. Keep the momentum going!"));
    }
    if (days > 1) {
        return localizedText(locale, QT_TRANSLATE_N_NOOP("Home", "You last practiced %lld days ago."),
                             {wholeText(locale.locale, days, false)}, days);
    }
    // Reached for 0 days and also for a negative count, as when the last session is dated after
    // `now`.
    return locale.text(QT_TRANSLATE_NOOP("Home", "You practiced today. Keep it going!"));
}

std::vector<std::string> homeTips(const HomeLocale& locale) {
    std::vector<std::string> tips;
    for (const char* key : tipKeys) {
        tips.push_back(locale.text(key));
    }
    return tips;
}

std::string randomTip(const std::vector<std::string>& tips, const RandomIndex& random) {
    // Without this check `tips.size() - 1` below would wrap around to a huge index.
    if (tips.empty()) {
        return {};
    }
    // The clamp keeps an index at or beyond the count inside the list: with 8 tips, an answer of 8
    // gives entry 7.
    return tips[std::min(random(tips.size()), tips.size() - 1)];
}

std::string nextTip(const std::vector<std::string>& tips, const std::string& current,
                    const RandomIndex& random) {
    // The tip is found by its text, so one shown in another language is usually not in the list
    // and a random tip follows.
    const auto found = std::find(tips.begin(), tips.end(), current);
    if (found == tips.end()) {
        return randomTip(tips, random);
    }
    const auto next = std::next(found);
    // The end must be tested before dereferencing. A list of one tip gives the same tip again.
    return next == tips.end() ? tips.front() : *next;
}

} // namespace keystrel
