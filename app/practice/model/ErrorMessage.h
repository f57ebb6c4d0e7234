#pragma once

#include <exception>
#include <string>

namespace keystrel {

// The user's message for a failed service call (a ranked deal, a leaderboard page): a request that ran out
// of time, one that found no connection, or anything else. English texts, the keys of their translations.
[[nodiscard]] std::string errorMessage(const std::exception_ptr& error);

} // namespace keystrel
