#pragma once

#include "tools/fake-service/FakeService.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace keystrel::testing {

// The row of a board's reader ("userItem"), derived from its races as the service keeps them: its ranked
// races (or, for the practice board, its other ones) in the board's language, their recent and best speeds
// and its place among the board's racers, with its name, country, card style and avatar. Null when it has no
// such race.
[[nodiscard]] nlohmann::json derivedYouRow(const FakeService::AccountView& account,
                                           const std::vector<nlohmann::json>& races,
                                           const nlohmann::json& customization, bool ranked,
                                           std::string_view languageCode, const nlohmann::json& boardItems);

} // namespace keystrel::testing
