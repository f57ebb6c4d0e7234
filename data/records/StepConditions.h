#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace keystrel {

// What an attempt at one album step must reach to pass it. A field of 0 or less sets no condition.
struct StepConditions {
    int64_t minimumAttempts = 0;
    int64_t minimumWpm = 0;
    float minimumAccuracy = 0;

    [[nodiscard]] bool hasAny() const noexcept;
    // `attempts` counts the current attempt; `wpm` and `accuracy` are that attempt's own figures.
    [[nodiscard]] bool isMet(int64_t attempts, float wpm, float accuracy) const noexcept;

    friend bool operator==(const StepConditions&, const StepConditions&) = default;
};

// JSON form {"minimumAccuracy":95,"minimumAttempts":3,"minimumWpm":40}; all three keys are required.
void to_json(nlohmann::json& json, const StepConditions& conditions);
void from_json(const nlohmann::json& json, StepConditions& conditions);

} // namespace keystrel
