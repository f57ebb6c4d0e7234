#pragma once

#include "data/queries/RaceHistory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keystrel {

// One bar of a "slowest" list: a character or a letter pair in upper case and its mean delay in ms.
struct ProgressItem {
    std::string label;
    double value = 0;

    friend bool operator==(const ProgressItem&, const ProgressItem&) = default;
};

// What slows the user down, measured on the keystroke logs of recent runs. Pure functions over values:
// they may run on any thread, and the order of the runs never changes a result. Delays are whole
// milliseconds and text positions UTF-16 units; every figure delivered is finite.
namespace KeystrokeAnalysis {

// How much faster a run would have been without one word (words per minute, a whole number) and how
// many measurements of the word the runs gave.
struct WordDrop {
    std::string word;
    double drop = 0;
    int64_t seen = 0;

    friend bool operator==(const WordDrop&, const WordDrop&) = default;
};

// The five letters with the longest mean delay before a correct keystroke, slowest first.
[[nodiscard]] std::vector<ProgressItem> slowestCharacters(const std::vector<RunKeystrokes>& runs);
// The same for the second letter of two adjacent correct letters.
[[nodiscard]] std::vector<ProgressItem> slowestPairs(const std::vector<RunKeystrokes>& runs);
// Up to 50 words whose removal would speed the runs up by at least 1 WPM, largest drop first.
[[nodiscard]] std::vector<WordDrop> wordDrops(const std::vector<RunKeystrokes>& runs);

// The word key of a range of the text: its letters case-folded, with inner hyphens and apostrophes kept
// and one leading run and one final unit of other characters dropped; empty when the range is no word of
// at least three letters.
[[nodiscard]] std::u16string normalizedWord(std::u16string_view units);

} // namespace KeystrokeAnalysis

} // namespace keystrel
