/*
 * Decides whether an attempt passes an album step and converts the conditions to and from JSON,
 * rejecting incomplete or mistyped input with `std::invalid_argument`.
 */
#include "data/records/StepConditions.h"

#include "data/db/Json.h"

namespace keystrel {

bool StepConditions::hasAny() const noexcept {
    return minimumAttempts > 0 || minimumWpm > 0 || minimumAccuracy > 0;
}

// All three limits are inclusive and must hold together. With limits 3, 40 and 95, a third attempt
// at 40 wpm and 95 accuracy passes, while 39.9 wpm fails.
bool StepConditions::isMet(int64_t attempts, float wpm, float accuracy) const noexcept {
    return attempts >= minimumAttempts && wpm >= static_cast<float>(minimumWpm) &&
           accuracy >= minimumAccuracy;
}

void to_json(nlohmann::json& json, const StepConditions& conditions) {
    json = nlohmann::json{{"minimumAttempts", conditions.minimumAttempts},
                          {"minimumWpm", conditions.minimumWpm},
                          {"minimumAccuracy", floatJson(conditions.minimumAccuracy)}};
}

namespace {

// The returned reference points into `json`, so it is valid only as long as that object lives
// unchanged.
const nlohmann::json& requiredKey(const nlohmann::json& json, const char* key) {
    if (!json.is_object()) {
        throw std::invalid_argument("step conditions are not a JSON object");
    }
    const auto found = json.find(key);
    if (found == json.end()) {
        throw std::invalid_argument(std::string("step conditions lack the key \"") + key + "\"");
    }
    return *found;
}

int64_t requiredInteger(const nlohmann::json& json, const char* key) {
    const nlohmann::json& value = requiredKey(json, key);
    // A number written with a fraction part, such as 3.0, parses as floating point and is refused
    // here.
    if (!value.is_number_integer()) {
        throw std::invalid_argument(std::string("step conditions hold a non-integer \"") + key + "\"");
    }
    return value.get<int64_t>();
}

} // namespace

// Fields are assigned one by one, so a throw on a later key leaves the earlier ones already
// changed. The accuracy may be an integer or a fraction: 95 and 95.5 are both read.
void from_json(const nlohmann::json& json, StepConditions& conditions) {
    conditions.minimumAttempts = requiredInteger(json, "minimumAttempts");
    conditions.minimumWpm = requiredInteger(json, "minimumWpm");
    const nlohmann::json& accuracy = requiredKey(json, "minimumAccuracy");
    if (!accuracy.is_number()) {
        throw std::invalid_argument("step conditions hold a non-number \"minimumAccuracy\"");
    }
    conditions.minimumAccuracy = accuracy.get<float>();
}

} // namespace keystrel
