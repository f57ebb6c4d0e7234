/*
 * Works out from a keystroke log what became of every UTF-16 unit and every word of a text. The
 * text is split at spaces, one replay object takes in the operations in log order, and its
 * per-position and per-word arrays are read only after the last one. Character intervals come
 * before the words, because their median sets the threshold by which a word's pause counts as
 * long. The finished words then supply the speed percentiles and the list of slowest words.
 */
#include "core/SessionAnalysis.h"

#include "core/CheckedCast.h"
#include "core/TypingSession.h"
#include "core/Utf16.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace keystrel::SessionAnalyzer {

namespace {

// Below half a second no pause counts as long, however even the typing.
constexpr int64_t shortestLongPause = 5'000'000;
// Caps both the slowest words and the trickiest characters.
constexpr size_t listedCount = 3;

// A half-open range of UTF-16 units. A word's span is never empty, so end - 1 is a valid position
// of it.
struct Span {
    size_t start = 0;
    size_t end = 0;
};

// Stored logs may carry any time stamps: differences saturate instead of overflowing.
int64_t ticksBetween(int64_t from, int64_t to) noexcept {
    int64_t difference = 0;
    // Subtraction overflows only when the signs differ, so comparing the two stamps tells which
    // limit to return.
    if (__builtin_sub_overflow(to, from, &difference)) {
        return to > from ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return difference;
}

// from + (to - from) * part / whole, truncated toward zero, without overflow for any time stamps.
int64_t spread(int64_t from, int64_t to, uint64_t part, uint64_t whole) noexcept {
    const bool isBackwards = to < from;
    // Unsigned subtraction holds the full distance even between the smallest and the largest
    // stamp, where a signed one would overflow.
    const uint64_t distance = isBackwards ? static_cast<uint64_t>(from) - static_cast<uint64_t>(to)
                                          : static_cast<uint64_t>(to) - static_cast<uint64_t>(from);
    // Quotient and remainder are scaled apart so that distance * part is never formed. A distance
    // of 10 with part 2 of 3 gives 3 * 2 + 1 * 2 / 3 = 6. The whole must not be zero, and a part
    // equal to the whole gives the exact distance, so the last unit lands on the stamp itself.
    const uint64_t step = distance / whole * part + distance % whole * part / whole;
    const uint64_t base = static_cast<uint64_t>(from);
    return static_cast<int64_t>(isBackwards ? base - step : base + step);
}

// Only the plain space separates words; tabs and line breaks stay inside them. A run of spaces
// yields no empty word: "ab  cd" gives 0 to 2 and 4 to 6.
std::vector<Span> splitAtSpaces(std::u16string_view units) {
    std::vector<Span> words;
    size_t i = 0;
    while (i < units.size()) {
        if (units[i] == u' ') {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < units.size() && units[i] != u' ') {
            ++i;
        }
        words.push_back({start, i});
    }
    return words;
}

// The replay of a keystroke log over the text's positions and words.
class Replay {
public:
    // Keeps a view of the units and a reference to the words, so both must outlive the replay.
    // Each word owns its positions up to the start of the next one: in "ab cd" positions 0 to 2
    // belong to word 0 and 3 to 4 to word 1. Leading spaces keep the initial 0 and so fall to the
    // first word.
    Replay(std::u16string_view units, const std::vector<Span>& words, bool isCaseSensitive)
        : time(units.size(), -1), correct(units.size(), false), mistakes(units.size(), 0),
          removals(units.size(), 0), firstKeystroke(words.size()), wordMistakes(words.size(), 0),
          backspaces(words.size(), 0), units_(units), words_(words), isCaseSensitive_(isCaseSensitive),
          wordOf_(units.size(), 0) {
        for (size_t w = 0; w < words.size(); ++w) {
            std::fill(wordOf_.begin() + static_cast<ptrdiff_t>(words[w].start),
                      w + 1 < words.size() ? wordOf_.begin() + static_cast<ptrdiff_t>(words[w + 1].start)
                                           : wordOf_.end(),
                      w);
        }
    }

    // What the replay found, per position and per word. A position's time only counts while it is correct.
    std::vector<int64_t> time;
    std::vector<bool> correct;
    // Removals never lower this count, so a corrected slip still shows.
    std::vector<int64_t> mistakes;
    std::vector<int64_t> removals;
    // Empty until an operation, a removal included, is made while the cursor stands in the word.
    std::vector<std::optional<int64_t>> firstKeystroke;
    std::vector<int64_t> wordMistakes;
    std::vector<int64_t> backspaces;

    // Operations must come in log order, since each one builds on the cursor and the stamp left by
    // the one before. A skipped operation changes neither.
    void apply(const TypingOperation& operation) {
        if (operation.textIndex < 0 || operation.character.empty()) {
            return;
        }
        const std::u16string units = toUnits(operation.character);
        const size_t count = units.size();
        const int64_t stamp = operation.timestamp;
        const auto index = static_cast<uint64_t>(operation.textIndex);
        // Past the end every position is outside the text, so the start can be held at its end.
        const size_t first = static_cast<size_t>(std::min<uint64_t>(index, units_.size()));

        std::optional<size_t> word;
        if (!words_.empty()) {
            // The word charged is the one the cursor stood in before this operation, not the one
            // at its text index. At the end of the text the cursor is held at the last unit, which
            // gives the last word.
            word = wordOf_[std::min(cursor_, units_.size() - 1)];
            if (!firstKeystroke[*word]) {
                firstKeystroke[*word] = stamp;
            }
        }

        if (operation.type == TypingOperationType::remove) {
            // A removal's text index is the start of the removed stretch, so its units run forward
            // from there.
            for (size_t s = 0; s < count; ++s) {
                const size_t position = first + s;
                if (position < units_.size()) {
                    time[position] = -1;
                    correct[position] = false;
                }
                if (word) {
                    ++removals[attributed(position, *word)];
                }
            }
            if (word) {
                // Counts removed UTF-16 units, not removal operations.
                backspaces[*word] += static_cast<int64_t>(count);
            }
            // The cursor falls back to the start of the removed stretch, but a removal further on
            // does not move it forward.
            cursor_ = std::min(first, cursor_);
        } else {
            for (size_t s = 0; s < count; ++s) {
                const size_t position = first + s;
                // An operation that enters several units shares the time since the previous one
                // among them: from 100 to 400, three units get 200, 300 and 400. Before the first
                // operation the previous stamp is 0.
                const int64_t unitTime = spread(previous_, stamp, s + 1, count);
                // The range check comes first, so a unit past the end of the text is a mismatch
                // and is never looked up.
                const bool matches = position < units_.size() && same(units[s], units_[position]);
                if (!matches && word) {
                    ++wordMistakes[*word];
                    ++mistakes[attributed(position, *word)];
                }
                if (position < units_.size()) {
                    time[position] = unitTime;
                    correct[position] = matches;
                }
            }
            // The cursor stops at the first position that is not correct, so keystrokes after an
            // uncorrected mistake are still charged to the word holding it.
            while (cursor_ < units_.size() && correct[cursor_]) {
                ++cursor_;
            }
        }
        previous_ = stamp;
    }

private:
    // A unit typed outside its word counts at the nearest position of the word or the space after it.
    [[nodiscard]] size_t attributed(size_t position, size_t word) const {
        const Span span = words_[word];
        // In "ab cd" a stray unit at position 4 charged to word 0 counts at position 2, the space.
        // The inner minimum keeps the last word, which may have no space after it, inside the
        // arrays.
        return std::clamp(position, span.start, std::min(span.end, units_.size() - 1));
    }

    [[nodiscard]] bool same(char16_t typed, char16_t expected) const {
        return isCaseSensitive_ ? typed == expected
                                : TypingSession::foldUnit(typed) == TypingSession::foldUnit(expected);
    }

    std::u16string_view units_;
    const std::vector<Span>& words_;
    bool isCaseSensitive_;
    std::vector<size_t> wordOf_;
    size_t cursor_ = 0;
    int64_t previous_ = 0;
};

// The value at index q × (m − 1) of the sorted values, the index rounded half to even.
float percentile(const std::vector<float>& sorted, float q) {
    if (sorted.empty()) {
        return 0;
    }
    // Two values with q 0.5 give 0.5, which rounds to index 0; four give 1.5, which rounds to
    // index 2. The values must be sorted in ascending order.
    const float index = std::nearbyint(q * static_cast<float>(sorted.size() - 1));
    // Float arithmetic is inexact for large sizes, so the index is held within the list.
    const int64_t clamped =
        std::clamp<int64_t>(saturatingInt64(index), 0, static_cast<int64_t>(sorted.size() - 1));
    return sorted[static_cast<size_t>(clamped)];
}

// Reads only the finished replay, so it must run after the last operation. The long pause flag is
// left to the caller, which knows the threshold.
WordAnalysis analyzeWord(std::u16string_view units, const std::vector<Span>& words, size_t w,
                         const Replay& replay) {
    const Span span = words[w];
    const size_t n = units.size();
    WordAnalysis word;
    word.word = toText(units.substr(span.start, span.end - span.start));
    word.start = static_cast<int64_t>(span.start);
    word.end = static_cast<int64_t>(span.end);
    word.sequence = static_cast<int64_t>(w);
    word.isTyped = true;
    for (size_t p = span.start; p < span.end; ++p) {
        // One unit left wrong or removed at the end of the log makes the whole word untyped.
        word.isTyped = word.isTyped && replay.correct[p];
        if (replay.mistakes[p] > 0) {
            word.mistakeCharIndices.push_back(static_cast<int64_t>(p - span.start));
        }
    }
    // A word typed with its space is timed up to the space.
    const size_t last =
        span.end < n && units[span.end] == u' ' && replay.correct[span.end] ? span.end : span.end - 1;
    // Every later word is timed from the space that ends the word before it.
    std::optional<size_t> reference;
    if (w > 0) {
        // An earlier word always has a space at its end, so this index lies inside the text.
        reference = words[w - 1].end;
    }
    std::optional<int64_t> startTime;
    // Counts the steps between the starting keystroke and the last one, not the units. In "ab cd"
    // the first word runs from position 0 to its space, 2 steps; the second runs from that space
    // to position 4, 1 + 1 = 2 steps. A first word of one unit without its space has 0 steps and
    // gets no speed.
    int64_t counted = static_cast<int64_t>(last) - static_cast<int64_t>(span.start);
    if (!reference) {
        if (replay.correct[span.start]) {
            startTime = replay.time[span.start];
        }
    } else {
        if (replay.correct[*reference]) {
            startTime = replay.time[*reference];
        }
        counted += 1;
    }
    if (startTime && word.isTyped && counted > 0) {
        const int64_t window = ticksBetween(*startTime, replay.time[last]);
        // Stamps that stand still or run backwards give no speed, which also keeps the division
        // below from meeting zero.
        if (window > 0) {
            word.hasSpeed = true;
            word.typingTime = TimeSpan{window};
            // Two steps in 2,400,000 ticks, 0.004 minutes, give 500 characters per minute.
            word.cpm =
                finiteFigure(static_cast<double>(counted) /
                             (static_cast<double>(window) / static_cast<double>(TimeSpan::ticksPerMinute)));
        }
    }
    word.wpm = word.cpm / 5;
    if (reference && startTime && replay.firstKeystroke[w]) {
        const int64_t pause = ticksBetween(*startTime, *replay.firstKeystroke[w]);
        // If the space was removed and typed again after the word was begun, its time is later
        // than the word's first keystroke; the pause then stays 0.
        if (pause >= 0) {
            word.hesitation = TimeSpan{pause};
        }
    }
    word.mistakes = replay.wordMistakes[w];
    word.backspaces = replay.backspaces[w];
    return word;
}

std::vector<WordAnalysis> slowest(const std::vector<WordAnalysis>& words) {
    std::vector<const WordAnalysis*> candidates;
    for (const WordAnalysis& word : words) {
        // Words of a single unit are left out of the ranking.
        if (word.hasSpeed && word.end - word.start > 1) {
            candidates.push_back(&word);
        }
    }
    // Words are in text order already, so a stable sort keeps the earlier of two equal speeds first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const WordAnalysis* a, const WordAnalysis* b) { return a->cpm < b->cpm; });
    std::vector<WordAnalysis> taken;
    std::set<std::u16string> seen;
    for (const WordAnalysis* word : candidates) {
        if (taken.size() == listedCount) {
            break;
        }
        // Words that differ only in case count as one. The candidates are already sorted, so the
        // slowest occurrence is the one kept.
        if (seen.insert(TypingSession::fold(toUnits(word->word))).second) {
            taken.push_back(*word);
        }
    }
    return taken;
}

std::vector<CharacterMistakeCount> trickiest(std::u16string_view units, const Replay& replay) {
    std::map<char16_t, int64_t> totals;
    for (size_t p = 0; p < units.size(); ++p) {
        if (replay.mistakes[p] > 0) {
            // Upper and lower case of a letter share one total, whatever the case sensitivity of
            // the run.
            totals[TypingSession::foldUnit(units[p])] += replay.mistakes[p];
        }
    }
    std::vector<std::pair<char16_t, int64_t>> ordered(totals.begin(), totals.end());
    // The map hands over its units in ascending order, so the stable sort lists the lower unit
    // first among equal counts.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<CharacterMistakeCount> counts;
    for (size_t i = 0; i < std::min(listedCount, ordered.size()); ++i) {
        counts.push_back({toText(std::u16string_view(&ordered[i].first, 1)), ordered[i].second});
    }
    return counts;
}

} // namespace

SessionAnalysis analyze(std::string_view text, const std::vector<TypingOperation>& operations,
                        bool isCaseSensitive) {
    const std::u16string units = toUnits(text);
    const std::vector<Span> spans = splitAtSpaces(units);
    // The units and spans are locals declared before the replay, which refers to them and must not
    // outlive them.
    Replay replay(units, spans, isCaseSensitive);
    for (const TypingOperation& operation : operations) {
        replay.apply(operation);
    }

    SessionAnalysis analysis;
    analysis.text = std::string(text);
    analysis.characters.reserve(units.size());
    std::vector<int64_t> intervals;
    for (size_t i = 0; i < units.size(); ++i) {
        CharacterAnalysis character;
        character.character = toText(std::u16string_view(units).substr(i, 1));
        character.position = static_cast<int64_t>(i);
        character.isTyped = replay.correct[i];
        if (i > 0 && replay.correct[i] && replay.correct[i - 1]) {
            character.interval =
                TimeSpan{std::max<int64_t>(0, ticksBetween(replay.time[i - 1], replay.time[i]))};
            // Units entered at the same stamp have no interval and would pull the median down.
            if (character.interval.ticks > 0) {
                intervals.push_back(character.interval.ticks);
            }
        }
        character.mistakes = replay.mistakes[i];
        character.removals = replay.removals[i];
        analysis.characters.push_back(std::move(character));
    }

    std::sort(intervals.begin(), intervals.end());
    // With an even number of intervals this is the upper of the two middle ones.
    const int64_t median = intervals.empty() ? 0 : intervals[intervals.size() / 2];
    // Four times the median, but never under the floor: a median of 2,000,000 ticks gives
    // 8,000,000, one of 1,000,000 gives the floor of 5,000,000.
    analysis.hesitationThreshold =
        TimeSpan{std::max(saturatingInt64(static_cast<double>(median) * 4.0), shortestLongPause)};

    std::vector<float> speeds;
    for (size_t w = 0; w < spans.size(); ++w) {
        WordAnalysis word = analyzeWord(units, spans, w, replay);
        // The threshold is above zero, so a word without a measured pause is never flagged.
        word.hasLongPause = word.hesitation >= analysis.hesitationThreshold;
        if (word.hasSpeed) {
            speeds.push_back(word.cpm);
        }
        if (word.isTyped) {
            ++analysis.typedWordsCount;
            // A word that ends up right after a correction counts as typed but not as clean.
            if (word.mistakes == 0 && word.backspaces == 0) {
                ++analysis.cleanWordsCount;
            }
        }
        // The strict comparison keeps the earliest of equally long pauses. The copy is taken
        // before the word is moved into the list.
        if (word.hasLongPause &&
            (!analysis.longestPause || word.hesitation > analysis.longestPause->hesitation)) {
            analysis.longestPause = word;
        }
        analysis.words.push_back(std::move(word));
    }
    // The percentiles need ascending order.
    std::sort(speeds.begin(), speeds.end());
    analysis.medianCpm = percentile(speeds, 0.5F);
    analysis.lowCpm = percentile(speeds, 0.1F);
    analysis.highCpm = percentile(speeds, 0.9F);
    analysis.slowestWords = slowest(analysis.words);
    analysis.trickiestCharacters = trickiest(units, replay);
    return analysis;
}

} // namespace keystrel::SessionAnalyzer
