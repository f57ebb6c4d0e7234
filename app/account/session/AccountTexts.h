#pragma once

#include "app/account/model/AuthFlowRules.h"

#include <QString>
#include <optional>

namespace keystrel {

// The message of a problem of the sign-in sheet's inputs, in the interface language.
[[nodiscard]] QString authProblemText(AuthProblem problem);

// The problem with a display name, or none when it is acceptable: the check of the registration step and of
// the settings' display-name row.
[[nodiscard]] std::optional<QString> validateDisplayName(const QString& name);

// The computer's region in lower case for a new account's country, or "us" when the locale names none.
[[nodiscard]] QString localeCountry();

} // namespace keystrel
