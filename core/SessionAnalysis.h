#pragma once

#include "core/KeystrokeRecords.h"
#include "core/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// What became of one UTF-16 unit of the text during a run.
struct CharacterAnalysis {
    // The unit as text; half of a surrogate pair becomes U+FFFD.
    std::string character;
    int64_t position = 0;
    // The last keystroke that wrote this position matched the text and was not removed afterwards.
    bool isTyped = false;
    // From the previous position's keystroke to this one's, when both are typed; else 0.
    TimeSpan interval;
    int64_t mistakes = 0;
    int64_t removals = 0;

    friend bool operator==(const CharacterAnalysis&, const CharacterAnalysis&) = default;
};

// What became of one word of the text during a run.
struct WordAnalysis {
    std::string word;
    // The word's span in UTF-16 units, end exclusive.
    int64_t start = 0;
    int64_t end = 0;
    int64_t sequence = 0;
    bool isTyped = false;
    bool hasSpeed = false;
    TimeSpan typingTime;
    // The pause between the space before the word and the first keystroke made on it.
    TimeSpan hesitation;
    float cpm = 0;
    float wpm = 0;
    int64_t mistakes = 0;
    int64_t backspaces = 0;
    // Offsets within the word of its positions with a mistake, ascending.
    std::vector<int64_t> mistakeCharIndices;
    bool hasLongPause = false;

    friend bool operator==(const WordAnalysis&, const WordAnalysis&) = default;
};

struct CharacterMistakeCount {
    // The case-folded unit as text.
    std::string character;
    int64_t count = 0;

    friend bool operator==(const CharacterMistakeCount&, const CharacterMistakeCount&) = default;
};

// The per-character and per-word picture of a finished run behind the word heatmap.
struct SessionAnalysis {
    std::string text;
    std::vector<CharacterAnalysis> characters;
    std::vector<WordAnalysis> words;
    float medianCpm = 0;
    float lowCpm = 0;
    float highCpm = 0;
    TimeSpan hesitationThreshold;
    int64_t cleanWordsCount = 0;
    int64_t typedWordsCount = 0;
    std::vector<WordAnalysis> slowestWords;
    std::vector<CharacterMistakeCount> trickiestCharacters;
    std::optional<WordAnalysis> longestPause;

    friend bool operator==(const SessionAnalysis&, const SessionAnalysis&) = default;
};

namespace SessionAnalyzer {

// Replays the keystroke log against the text and works correctness out anew; any log, however odd, gives an
// analysis. Only the character, type, timestamp and text index of each operation are read.
[[nodiscard]] SessionAnalysis analyze(std::string_view text, const std::vector<TypingOperation>& operations,
                                      bool isCaseSensitive);

} // namespace SessionAnalyzer

} // namespace keystrel
