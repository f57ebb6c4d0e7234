#pragma once

#include "app/ui/rules/Levels.h"
#include "core/SessionResult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// The accuracy of an ended run, its grade and the words and characters it went wrong on.
struct AccuracySummary {
    struct Count {
        // A word or an expected character; a single space where the user typed past the end of a word.
        std::string text;
        int64_t count = 0;

        friend bool operator==(const Count&, const Count&) = default;
    };

    // A percentage, unrounded. Compared as a float: a NaN accuracy never equals anything.
    float accuracy = 0;
    ui::AccuracyLevel level = ui::AccuracyLevel::bad;
    std::vector<Count> words;
    std::vector<Count> characters;

    AccuracySummary() = default;
    explicit AccuracySummary(const SessionResult& result);

    // Most frequent first; ties keep the order of first appearance. Canonically equivalent texts are one
    // text, shown as it first appeared.
    [[nodiscard]] static std::vector<Count> counts(const std::vector<std::string>& texts);

    // The accuracy as a locale-aware percentage: no fraction digits when it is whole, else exactly two.
    [[nodiscard]] static std::string accuracyText(std::string_view locale, float accuracy);

    friend bool operator==(const AccuracySummary&, const AccuracySummary&) = default;
};

} // namespace keystrel
