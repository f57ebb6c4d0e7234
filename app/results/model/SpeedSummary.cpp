/*
 * Condenses a finished session into whole-number speeds, a grade and a ranked list of words, and
 * supplies the orders and texts to show them with. The constructor goes over the word speeds
 * twice: first for the slowest and fastest, then to place each word between them. Sorting works on
 * a copy, so the stored words keep the order of the result. Sort orders become text through one
 * function, and the way back searches with that same function.
 */
#include "app/results/model/SpeedSummary.h"

#include "app/results/model/RoundedOrZero.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

// The grade is computed from the member wpm, already rounded, so wpm must stay declared before
// level in the struct.
SpeedSummary::SpeedSummary(const SessionResult& result, bool isSingleWordText)
    : wpm(roundedOrZero(result.wpm)), cpm(roundedOrZero(result.cpm)), typedWords(result.typedWordsCount),
      typedCharacters(result.typedCharactersCount), totalTime(result.totalTime), level(ui::speedLevel(wpm)),
      isSingleWordText(isSingleWordText) {
    std::optional<float> top;
    std::optional<float> minimum;
    for (const auto& speed : result.wordsSpeed) {
        // Figures that are not finite stay out of the bounds: an infinite top would push the
        // finite words down to rank 1.
        if (std::isfinite(speed.wpm)) {
            top = std::max(top.value_or(speed.wpm), speed.wpm);
            minimum = std::min(minimum.value_or(speed.wpm), speed.wpm);
        }
    }
    const float highest = top.value_or(0.0F);
    const float lowest = minimum.value_or(0.0F);
    topWpm = roundedOrZero(highest);
    minimumWpm = roundedOrZero(lowest);
    words.reserve(result.wordsSpeed.size());
    for (const auto& speed : result.wordsSpeed) {
        // Speeds 40, 60 and 80 rank 1, 5.5 and 10, since 20 / 40 * 9 + 1 is 5.5. The bounds are
        // unrounded, so two words at 60.1 and 60.4 both read 60 yet rank 1 and 10. A word without
        // a finite speed reads 0 and keeps rank 10.
        double rank = 10.0;
        if (highest > lowest && std::isfinite(speed.wpm)) {
            // Single precision step by step, so the slowest word ranks exactly 1 and the fastest exactly 10.
            const float difference = speed.wpm - lowest;
            const float share = difference / (highest - lowest);
            const float scaled = share * 9.0F;
            rank = static_cast<double>(scaled + 1.0F);
        }
        words.push_back({speed.word, roundedOrZero(speed.wpm), speed.sequence, rank});
    }
}

std::vector<SpeedSummary::Word> SpeedSummary::sortedWords(Sort sort) const {
    std::vector<Word> sorted = words;
    if (sort == Sort::textOrder) {
        return sorted;
    }
    const bool fastestFirst = sort == Sort::fastestFirst;
    std::ranges::stable_sort(sorted, [fastestFirst](const Word& a, const Word& b) {
        // Compares the rounded speeds: 59.8 and 60.2 both read 60, so their sequence decides,
        // ascending in either direction.
        if (a.wpm != b.wpm) {
            return fastestFirst ? a.wpm > b.wpm : a.wpm < b.wpm;
        }
        return a.sequence < b.sequence;
    });
    return sorted;
}

std::string_view rawValue(SpeedSummary::Sort sort) noexcept {
    switch (sort) {
    case SpeedSummary::Sort::textOrder:
        return "textOrder";
    case SpeedSummary::Sort::fastestFirst:
        return "fastestFirst";
    case SpeedSummary::Sort::slowestFirst:
        return "slowestFirst";
    }
    return "textOrder";
}

std::optional<SpeedSummary::Sort> speedSummarySort(std::string_view text) noexcept {
    // Matches exactly, case included; unknown text gives nothing, which leaves the default to the
    // caller. A new order must also join allSorts to be found here.
    for (auto sort : SpeedSummary::allSorts) {
        if (rawValue(sort) == text) {
            return sort;
        }
    }
    return std::nullopt;
}

std::string_view speedLevelTitle(ui::SpeedLevel level) noexcept {
    switch (level) {
    case ui::SpeedLevel::slow:
        return "Steady Start!";
    case ui::SpeedLevel::belowAverage:
        return "Gaining Momentum!";
    case ui::SpeedLevel::average:
        return "Great Pace!";
    case ui::SpeedLevel::aboveAverage:
        return "Fantastic Speed!";
    case ui::SpeedLevel::fast:
        return "Impressive Speed!";
    case ui::SpeedLevel::veryFast:
        return "Blazing Fast!";
    case ui::SpeedLevel::extremelyFast:
        return "Lightning Speed!";
    }
    return "Steady Start!";
}

std::string_view speedLevelMessage(ui::SpeedLevel level) noexcept {
    switch (level) {
    case ui::SpeedLevel::slow:
        return "You're off to a steady start. Keep pushing forward! Every step counts!";
    case ui::SpeedLevel::belowAverage:
        return "You're gaining momentum. Keep it up! You're doing better than you think!";
    case ui::SpeedLevel::average:
        return "You're doing great! Keep maintaining this pace! Consistency is key!";
    case ui::SpeedLevel::aboveAverage:
        return "Fantastic! You're moving faster than most! Keep up the excellent work!";
    case ui::SpeedLevel::fast:
        return "Impressive speed! Keep up the excellent work! You're on fire!";
    case ui::SpeedLevel::veryFast:
        return "You're blazing through! Amazing job! You're unstoppable!";
    case ui::SpeedLevel::extremelyFast:
        return "Incredible! You're at lightning speed! You're a true champion!";
    }
    // A grade outside the enumeration gets no message, though its title falls back to the slowest
    // one's.
    return "";
}

} // namespace keystrel
