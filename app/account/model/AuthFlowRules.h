#pragma once

#include "app/account/model/DisplayNameRules.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The steps of one pass through the sign-in sheet. Creating an account is `registration` (`register` is a
// word of the language); the views name the steps "signIn", "register", "forgotPassword", "resetPassword" and
// "profilePicture".
enum class AuthStep { signIn, registration, forgotPassword, resetPassword, profilePicture };

// The inputs that can carry a problem, in the order of the sheet's fields.
enum class AuthField { email, password, confirmPassword, displayName, resetCode };

enum class AuthProblem {
    emailRequired,
    invalidEmail,
    passwordRequired,
    passwordTooShort,
    displayNameRequired,
    displayNameTooShort,
    displayNameTooLong,
    resetCodeRequired,
    resetCodeLength,
    passwordsDiffer,
};

struct AuthInputs {
    std::string email;
    std::string password;
    std::string confirmPassword;
    std::string displayName;
    std::string resetCode;
};

using AuthProblems = std::map<AuthField, AuthProblem>;

inline constexpr std::size_t shortestPassword = 4;
inline constexpr std::size_t resetCodeLength = 6;

// Every problem of the step's inputs, at most one per field. A password is taken as typed; the e-mail
// address, the display name and the code are trimmed of spaces and tabs first.
[[nodiscard]] AuthProblems authProblems(AuthStep step, const AuthInputs& inputs);

// One at sign that is neither the first nor the last character; nothing else is checked.
[[nodiscard]] bool isPlausibleEmail(std::string_view text);

// The topmost field with a problem, in the order of every form: display name, e-mail, code, password,
// confirmation.
[[nodiscard]] std::optional<AuthField> firstFieldWithProblem(const AuthProblems& problems);

[[nodiscard]] std::string_view stepName(AuthStep step);
[[nodiscard]] std::optional<AuthStep> stepNamed(std::string_view name);

} // namespace keystrel
