#pragma once

#include "app/ui/rules/Levels.h"
#include "core/SessionResult.h"
#include "core/TimeSpan.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// The speed figures of an ended run, its grade and the speed of each of its words.
struct SpeedSummary {
    struct Word {
        std::string word;
        int64_t wpm = 0;
        // The engine numbers its word speeds 1, 2, 3 ... in order; two equal words differ here.
        int64_t sequence = 0;
        // 1.0 for the run's slowest word up to 10.0 for its fastest; 10.0 when all are alike.
        double rank = 10.0;

        friend bool operator==(const Word&, const Word&) = default;
    };

    // The word orders of the speed card; kept as text by their raw values.
    enum class Sort { textOrder, fastestFirst, slowestFirst };
    static constexpr std::array allSorts{Sort::textOrder, Sort::fastestFirst, Sort::slowestFirst};

    int64_t wpm = 0;
    int64_t cpm = 0;
    int64_t typedWords = 0;
    int64_t typedCharacters = 0;
    TimeSpan totalTime;
    int64_t topWpm = 0;
    int64_t minimumWpm = 0;
    ui::SpeedLevel level = ui::SpeedLevel::slow;
    std::vector<Word> words;
    bool isSingleWordText = false;

    SpeedSummary() = default;
    SpeedSummary(const SessionResult& result, bool isSingleWordText);

    // Equal rounded speeds keep their text order in both speed orders.
    [[nodiscard]] std::vector<Word> sortedWords(Sort sort) const;

    friend bool operator==(const SpeedSummary&, const SpeedSummary&) = default;
};

[[nodiscard]] std::string_view rawValue(SpeedSummary::Sort sort) noexcept;
[[nodiscard]] std::optional<SpeedSummary::Sort> speedSummarySort(std::string_view rawValue) noexcept;

// The headline and the encouragement of a speed grade (English texts, the keys of their translations).
[[nodiscard]] std::string_view speedLevelTitle(ui::SpeedLevel level) noexcept;
[[nodiscard]] std::string_view speedLevelMessage(ui::SpeedLevel level) noexcept;

} // namespace keystrel
