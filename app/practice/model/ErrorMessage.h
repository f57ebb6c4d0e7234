#pragma once

#include "core/TextTranslator.h"

#include <exception>
#include <string>

namespace keystrel {

// What went wrong with a service call, as the user is told: a request that ran out of time, one that found
// no connection, a keyring that is locked (or not there) and so lends no sign-in, or anything else.
enum class ServiceFailure { timedOut, offline, keyringLocked, unexpected };

[[nodiscard]] ServiceFailure serviceFailure(const std::exception_ptr& error);

// The user's message for a failed service call (a ranked deal, a leaderboard page).
[[nodiscard]] std::string errorMessage(ServiceFailure failure, const TextTranslator& translate = englishText);
[[nodiscard]] std::string errorMessage(const std::exception_ptr& error,
                                       const TextTranslator& translate = englishText);

} // namespace keystrel
