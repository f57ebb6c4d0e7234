/*
 * Settles which options apply to a run and how long it may last, then words its announcement and
 * builds its event once it has ended. timeLimit expects the options that effectiveOptions
 * returned; given the user's own, it would let a ranked race run without a timer. The two
 * functions for the end take the same result and timedOut flag, so both should be given the same
 * values.
 */
#include "app/practice/model/PracticeRules.h"

#include "app/results/model/RoundedOrZero.h"
#include "core/DecimalText.h"
#include "core/NumberText.h"
#include "core/TimeSpan.h"

#include <cmath>
#include <limits>

namespace keystrel {

PracticeOptions effectiveOptions(const PracticeOptions& options, bool isRankedRace) {
    if (!isRankedRace) {
        return options;
    }
    // Starts from the defaults instead of a copy, so a switch such as ignoreCasing has no effect
    // in a ranked race, and a new option stays at its default there until it is carried over here.
    PracticeOptions ranked;
    ranked.withTimer = true;
    ranked.textLength = options.textLength;
    return ranked;
}

std::optional<int64_t> timeLimit(const std::optional<TypingText>& text, const PracticeOptions& effective) {
    // An allowed time of zero or less means no limit, not a run that ends at once.
    if (!effective.withTimer || !text || text->allowedTimeInSeconds <= 0) {
        return std::nullopt;
    }
    int64_t ticks = 0;
    // Signed overflow would be undefined, so a product too large for 64 bits becomes the largest
    // limit instead.
    if (__builtin_mul_overflow(text->allowedTimeInSeconds, TimeSpan::ticksPerSecond, &ticks)) {
        return std::numeric_limits<int64_t>::max();
    }
    return ticks;
}

std::string finishAnnouncement(const SessionResult& result, bool timedOut, std::string_view locale,
                               const TextTranslator& translate) {
    // Rounding comes before the choice of decimals: 97.04 becomes 97.0 and is announced without
    // one, 97.26 becomes 97.3 and gets one. An accuracy that is not finite gets none.
    const double tenths = std::round(static_cast<double>(result.accuracy) * 10.0) / 10.0;
    const int fractionDigits = std::isfinite(tenths) && tenths != std::floor(tenths) ? 1 : 0;
    std::string text = timedOut ? translate("Announcement", "Time's up. %1 words per minute, %2 accuracy")
                                : translate("Announcement", "Finished. %1 words per minute, %2 accuracy");
    // A translation may put the figures in either order.
    const std::string figures[] = {
        std::to_string(roundedOrZero(result.wpm)),
        percentText(locale, static_cast<double>(result.accuracy) / 100.0, fractionDigits)};
    // A percent sign at the very end has no digit after it and stays as it is.
    for (size_t at = text.find('%'); at != std::string::npos && at + 1 < text.size();
         at = text.find('%', at)) {
        const char digit = text[at + 1];
        if (digit == '1' || digit == '2') {
            const std::string& figure = figures[digit - '1'];
            text.replace(at, 2, figure);
            // Moving past the inserted figure keeps its own percent sign from being taken for a
            // placeholder.
            at += figure.size();
        } else {
            ++at;
        }
    }
    return text;
}

SessionEndEvent sessionEndEvent(const SessionResult& result, bool timedOut, const SessionEndFacts& facts) {
    const auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
    const bool isOwn = facts.text && facts.text->isUserOwned;
    SessionEndEvent event{timedOut ? "SessionTimedOut" : "SessionCompleted",
                          {{"Text", facts.text && !isOwn ? facts.text->title : std::string()},
                           {"IsRanked", flag(facts.isRankedMode)},
                           {"Language", facts.languageCode}}};
    // A run that timed out carries only the three properties above, without any figures.
    if (!timedOut) {
        event.properties.insert(event.properties.end(),
                                {{"WPM", shortestDecimalText(result.wpm)},
                                 {"CPM", shortestDecimalText(result.cpm)},
                                 {"Accuracy", shortestDecimalText(result.accuracy)},
                                 {"GuidanceMode", std::string(rawValue(facts.guidance))},
                                 {"IsAlbum", flag(facts.isAlbumStep)},
                                 {"IsDrill", flag(facts.text && facts.text->isSingleWordText)}});
    }
    return event;
}

} // namespace keystrel
