#pragma once

#include "api/client/APIClient.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace keystrel::testing {

// A request's query as comparable pairs.
using QueryPairs = std::vector<std::pair<std::string, std::optional<std::string>>>;

inline QueryPairs queryPairs(const APIClient::Query& query) {
    QueryPairs pairs;
    for (const auto& item : query) {
        pairs.emplace_back(item.name, item.value);
    }
    return pairs;
}

} // namespace keystrel::testing
