/*
 * Turns recorded keystrokes into typing speeds for each hand and each keyboard row, in words per
 * minute with five keystrokes to a word. One shared walk decides which keystrokes are timed and
 * passes each delay to a callback, which adds it to a hand's or a key's total. Row speeds are then
 * worked out from the key totals, and the rows are ranked against each other once all are known.
 * Nothing is kept between calls.
 */
#include "app/progress/model/KeyboardSpeeds.h"

#include "app/progress/model/KeystrokeUnits.h"
#include "core/TranslationMarks.h"

#include <algorithm>
#include <set>

namespace keystrel::KeystrokeAnalysis {

namespace {

// The order within each row matters: rowSpeed lists a row's keys in it.
constexpr std::string_view numberKeys[] = {"Backquote", "Digit1", "Digit2", "Digit3", "Digit4",
                                           "Digit5",    "Digit6", "Digit7", "Digit8", "Digit9",
                                           "Digit0",    "Minus",  "Equal"};
constexpr std::string_view topKeys[] = {"KeyQ",        "KeyW",         "KeyE",     "KeyR", "KeyT",
                                        "KeyY",        "KeyU",         "KeyI",     "KeyO", "KeyP",
                                        "BracketLeft", "BracketRight", "Backslash"};
constexpr std::string_view homeKeys[] = {"KeyA", "KeyS", "KeyD", "KeyF",      "KeyG", "KeyH",
                                         "KeyJ", "KeyK", "KeyL", "Semicolon", "Quote"};
constexpr std::string_view bottomKeys[] = {"KeyZ", "KeyX", "KeyC",  "KeyV",   "KeyB",
                                           "KeyN", "KeyM", "Comma", "Period", "Slash"};

// Walks the timed keystrokes of every run: `measure` gets the character's layout entry and its delay in
// milliseconds. Removals, mistakes and keystrokes no later than the one before are not timed.
template <class Measure>
void walkTimedKeystrokes(const std::vector<RunKeystrokes>& runs, const LayoutCharacters& characters,
                         Measure&& measure) {
    for (const RunKeystrokes& run : runs) {
        const auto& operations = run.operations;
        // The first keystroke only starts the clock, so a run needs two to give a delay.
        if (operations.size() < 2) {
            continue;
        }
        int64_t previousTime = operations[0].timestamp;
        for (size_t i = 1; i < operations.size(); ++i) {
            const TypingOperation& operation = operations[i];
            // Divided as doubles, so fractions of a millisecond are kept.
            const double delay = static_cast<double>(tickDelay(operation.timestamp, previousTime)) /
                                 static_cast<double>(TimeSpan::ticksPerMillisecond);
            // A skipped keystroke still moves the clock. With a key at 0 ms, a mistake at 200 and
            // a correct key at 350, the last is timed at 150 ms, not 350.
            if (operation.type == TypingOperationType::remove || operation.isError || !(delay > 0)) {
                previousTime = operation.timestamp;
                continue;
            }
            // Spaces are not measured and leave the clock where it was, so the next character's
            // delay includes the time spent on the space: a key at 0 ms, a space at 100 and a key
            // at 250 time the last key at 250 ms.
            if (operation.character == " ") {
                continue;
            }
            // A character the layout does not know is not measured, but the clock still moves on
            // below.
            if (const auto spec = characters.find(operation.character); spec != characters.end()) {
                measure(spec->second, delay);
            }
            previousTime = operation.timestamp;
        }
    }
}

bool isRightHand(Finger finger) {
    switch (finger) {
    case Finger::rightIndex:
    case Finger::rightMiddle:
    case Finger::rightRing:
    case Finger::rightPinky:
    case Finger::rightThumb:
        return true;
    // Every finger not listed above counts towards the left hand.
    default:
        return false;
    }
}

// 50 keystrokes in 10,000 ms are 300 a minute, so 60 words a minute. Fewer than five keystrokes
// are too few to judge and give 0.
double handSpeed(int64_t count, double totalMilliseconds) {
    return count >= 5 && totalMilliseconds > 0 ? static_cast<double>(count) / (totalMilliseconds / 60'000) / 5
                                               : 0;
}

} // namespace

// The span points at constants that live as long as the program, so callers may keep it and the
// views in it.
std::span<const std::string_view> keyIDs(KeyboardRow row) {
    switch (row) {
    case KeyboardRow::number:
        return numberKeys;
    case KeyboardRow::top:
        return topKeys;
    case KeyboardRow::home:
        return homeKeys;
    case KeyboardRow::bottom:
        return bottomKeys;
    }
    return {};
}

// The macro only marks the text for translation; what is returned is the English source text.
std::string_view title(KeyboardRow row) {
    switch (row) {
    case KeyboardRow::number:
        return QT_TRANSLATE_NOOP("ProgressModel", "Number row");
    case KeyboardRow::top:
        return QT_TRANSLATE_NOOP("ProgressModel", "Top row");
    case KeyboardRow::home:
        return QT_TRANSLATE_NOOP("ProgressModel", "Home row");
    case KeyboardRow::bottom:
        return QT_TRANSLATE_NOOP("ProgressModel", "Bottom row");
    }
    return {};
}

// A delay counts towards the hand that typed the character ending it, whichever hand typed the one
// before.
HandSpeeds handSpeeds(const std::vector<RunKeystrokes>& runs, const LayoutCharacters& characters) {
    KeyTiming left;
    KeyTiming right;
    walkTimedKeystrokes(runs, characters, [&](const KeyboardLayout::CharacterSpec& spec, double delay) {
        KeyTiming& hand = isRightHand(spec.finger) ? right : left;
        hand.totalMilliseconds += delay;
        ++hand.count;
    });
    return {handSpeed(left.count, left.totalMilliseconds), handSpeed(right.count, right.totalMilliseconds)};
}

std::vector<RowSpeed> rowSpeeds(const std::vector<RunKeystrokes>& runs, const LayoutKeys& keys,
                                const LayoutCharacters& characters) {
    std::set<std::string_view> rowKeyIDs;
    for (const KeyboardRow row : allKeyboardRows) {
        rowKeyIDs.insert(keyIDs(row).begin(), keyIDs(row).end());
    }
    std::map<std::string, KeyTiming> timings;
    walkTimedKeystrokes(runs, characters, [&](const KeyboardLayout::CharacterSpec& spec, double delay) {
        // Characters typed on keys outside the four rows are left out of the timings.
        if (rowKeyIDs.contains(spec.keyID)) {
            KeyTiming& timing = timings[spec.keyID];
            timing.totalMilliseconds += delay;
            ++timing.count;
        }
    });
    std::vector<RowSpeed> rows;
    for (const KeyboardRow row : allKeyboardRows) {
        rows.push_back(rowSpeed(row, keys, timings));
    }
    // Pointers into `rows`, taken only once it is complete: adding a row afterwards could move the
    // elements and leave them dangling.
    std::vector<RowSpeed*> ranked;
    for (RowSpeed& row : rows) {
        if (row.wpm > 0) {
            ranked.push_back(&row);
        }
    }
    // Stable, so rows of equal speed keep their keyboard order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RowSpeed* a, const RowSpeed* b) { return a->wpm > b->wpm; });
    // Rank 0 is the fastest row. Rows without a speed were not collected and stay unranked.
    for (size_t i = 0; i < ranked.size(); ++i) {
        ranked[i]->rank = static_cast<int64_t>(i);
    }
    return rows;
}

// Goes over the row twice: first to add up the measured keys, then to list every key of the row,
// measured or not. The row's speed comes from the pooled time, not from the mean of its keys'
// speeds: ten strokes at 100 ms and ten at 300 ms are 20 strokes in 4,000 ms, so 60 wpm, although
// the keys alone reach 120 and 40.
RowSpeed rowSpeed(KeyboardRow row, const LayoutKeys& keys, const std::map<std::string, KeyTiming>& timings) {
    std::map<std::string_view, double> keySpeeds;
    KeyTiming rowTiming;
    for (const std::string_view id : keyIDs(row)) {
        const std::string key(id);
        const auto timing = timings.find(key);
        if (!keys.contains(key) || timing == timings.end() || timing->second.count <= 0) {
            continue;
        }
        const auto [total, count] = timing->second;
        keySpeeds[id] = 60'000 / (total / static_cast<double>(count)) / 5;
        rowTiming.totalMilliseconds += total;
        rowTiming.count += count;
    }
    RowSpeed speed{row, 0, std::nullopt, {}};
    if (rowTiming.count >= 1 && rowTiming.totalMilliseconds > 0) {
        speed.wpm = static_cast<double>(rowTiming.count) / (rowTiming.totalMilliseconds / 60'000) / 5;
    }
    // These starting values stand only when no key was measured, and then no ratio is worked out
    // below.
    double slowest = 0;
    double fastest = 1;
    if (!keySpeeds.empty()) {
        const auto [low, high] =
            std::minmax_element(keySpeeds.begin(), keySpeeds.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; });
        slowest = low->second;
        fastest = high->second;
    }
    const double range = fastest - slowest;
    for (const std::string_view id : keyIDs(row)) {
        const std::string key(id);
        const auto layoutKey = keys.find(key);
        // A key the layout lacks is still listed, with an empty character and no ratio.
        RowKey rowKey{key, layoutKey == keys.end() ? std::string() : layoutKey->second.originalChar,
                      std::nullopt};
        if (const auto measured = keySpeeds.find(id); measured != keySpeeds.end()) {
            // The ratio places a key between the slowest (0) and fastest (1) of its own row:
            // speeds of 40, 60 and 120 give 0, 0.25 and 1. With a single measured key, or all
            // equal, the range is 0 and the middle value avoids dividing by it.
            rowKey.speedRatio = range > 0 ? (measured->second - slowest) / range : 0.5;
        }
        speed.keys.push_back(std::move(rowKey));
    }
    return speed;
}

} // namespace keystrel::KeystrokeAnalysis
