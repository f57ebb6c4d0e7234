#pragma once

#include "api/formats/ServiceJson.h"

#include <nlohmann/json.hpp>

namespace keystrel {

// A request body written by its writeJson (keys in the record's order, 32-bit figures in their shortest
// text) as the JSON value that the authorized call sends. Throws std::invalid_argument, before anything is
// sent, for what the writer refuses.
template <class T> [[nodiscard]] nlohmann::json jsonBody(const T& value) {
    return nlohmann::json::parse(jsonText(value));
}

} // namespace keystrel
