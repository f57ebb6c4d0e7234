#pragma once

#include "api/APIError.h"
#include "app/account/model/AuthFlowRules.h"

#include <QString>
#include <optional>

namespace keystrel {

// The message of a problem of the sign-in sheet's inputs, in the interface language.
[[nodiscard]] QString authProblemText(AuthProblem problem);

// The problem with a display name, or none when it is acceptable: the check of the registration step and of
// the settings' display-name row.
[[nodiscard]] std::optional<QString> validateDisplayName(const QString& name);

// What a failed service call tells the user, in the interface language: the service's own words verbatim,
// the fixed texts of the other cases translated; none for a refusal that carries no words.
[[nodiscard]] std::optional<QString> apiErrorText(const APIError& error);

// The computer's region in lower case for a new account's country, or "us" when the locale names none.
[[nodiscard]] QString localeCountry();

} // namespace keystrel
