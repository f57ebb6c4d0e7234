#pragma once

#include "core/SessionAnalysis.h"

#include <optional>
#include <vector>

namespace keystrel {

// The word heatmap drawn over a finished run's text. Positions are UTF-16 units of the text.
struct TextHeatmap {
    struct Range {
        int location = 0;
        int length = 0;

        [[nodiscard]] int end() const { return location + length; }
        friend bool operator==(const Range&, const Range&) = default;
    };

    struct Run {
        Range range;
        // The word's speed over the run's median speed; the colour follows it in every appearance.
        // Absent for a word without speed.
        std::optional<double> speedRatio;
        bool isDotted = false;

        friend bool operator==(const Run&, const Run&) = default;
    };

    struct Word {
        Range range;
        int sequence = 0;

        friend bool operator==(const Word&, const Word&) = default;
    };

    std::vector<Run> runs;
    std::vector<int> mistakes;
    std::vector<Word> words;

    explicit TextHeatmap(const SessionAnalysis& analysis);

    friend bool operator==(const TextHeatmap&, const TextHeatmap&) = default;
};

} // namespace keystrel
