#pragma once

#include "tools/fake-service/FakeService.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace keystrel::testing {

// The board asked for: ranked or practice, its language and its country (empty: every one).
struct BoardFilter {
    bool ranked = true;
    std::string_view languageCode;
    std::string_view country;
};

// The row of a board's reader ("userItem"), derived from its races as the service keeps them: its ranked
// races (or, for the practice board, its other ones) in the board's language, their recent and best speeds
// and its place among the board's racers, with its name, country, card style, avatar and profile picture.
// Null when it has no such race, or when the board is of another country than the reader's.
[[nodiscard]] nlohmann::json derivedYouRow(const FakeService::AccountView& account,
                                           const std::vector<nlohmann::json>& races,
                                           const nlohmann::json& customization, const nlohmann::json& profile,
                                           const BoardFilter& filter, const nlohmann::json& boardItems);

// Gives the board's page its reader's row as "userItem" and, as the service lists whoever raced, among its
// racers where its rank puts it: on the page of pages of `pageSize` that holds that rank, the racers from
// that rank on a place lower. A board that lists the reader already keeps its racers as they are.
void placeYouRow(nlohmann::json& data, nlohmann::json you, int pageSize);

} // namespace keystrel::testing
