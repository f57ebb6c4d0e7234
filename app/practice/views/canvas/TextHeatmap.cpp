/*
 * Turns a session's analysis into what the heatmap shows: a run for every word, the typed words
 * with their sequence, and the positions of characters with mistakes.
 */
#include "TextHeatmap.h"

namespace keystrel {

namespace {

TextHeatmap::Range rangeOf(const WordAnalysis& word) {
    return {static_cast<int>(word.start), static_cast<int>(word.end - word.start)};
}

} // namespace

TextHeatmap::TextHeatmap(const SessionAnalysis& analysis) {
    for (const auto& word : analysis.words) {
        Run run{rangeOf(word), std::nullopt, word.hasLongPause};
        // 300 over a median of 200 gives 1.5; without a positive median the ratio is 1.
        if (word.hasSpeed) {
            run.speedRatio =
                analysis.medianCpm > 0 ? static_cast<double>(word.cpm) / analysis.medianCpm : 1.0;
        }
        runs.push_back(run);
        if (word.isTyped) {
            words.push_back({rangeOf(word), static_cast<int>(word.sequence)});
        }
    }
    for (const auto& character : analysis.characters) {
        if (character.mistakes > 0) {
            mistakes.push_back(static_cast<int>(character.position));
        }
    }
}

} // namespace keystrel
