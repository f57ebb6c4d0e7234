/*
 * Checks the sign-in sheet's inputs for one step at a time and converts steps to and from their
 * names. The outcome is a map from field to problem, so a field holds at most one problem and an
 * empty map means that nothing was found. Each step picks its own checks, some of them shared
 * helpers that add to the same map. Lengths are counted in characters after a conversion from
 * UTF-8, not in bytes.
 */
#include "app/account/model/AuthFlowRules.h"

#include "core/Utf16.h"
#include "texts/UnicodeText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace keystrel {

namespace {

// The one source for both directions of the translation. Every AuthStep needs a row here, since
// nameIn relies on finding one.
constexpr std::array<std::pair<AuthStep, std::string_view>, 5> steps{{
    {AuthStep::signIn, "signIn"},
    {AuthStep::registration, "register"},
    {AuthStep::forgotPassword, "forgotPassword"},
    {AuthStep::resetPassword, "resetPassword"},
    {AuthStep::profilePicture, "profilePicture"},
}};

// The value must be in the table: the search result is read without a comparison with end().
template <class Table, class Value> std::string_view nameIn(const Table& table, Value value) {
    return std::ranges::find(table, value, &Table::value_type::first)->second;
}

template <class Table>
auto valueIn(const Table& table, std::string_view name)
    -> std::optional<typename Table::value_type::first_type> {
    const auto found = std::ranges::find(table, name, &Table::value_type::second);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->first;
}

size_t characters(std::string_view text) {
    return characterCount(toUnits(text));
}

void checkEmail(const AuthInputs& inputs, AuthProblems& problems) {
    const std::string_view email = trimSpacesAndTabs(inputs.email);
    // Emptiness is tested first because an empty text also fails isPlausibleEmail and would
    // otherwise be reported as invalid.
    if (email.empty()) {
        problems[AuthField::email] = AuthProblem::emailRequired;
    } else if (!isPlausibleEmail(email)) {
        problems[AuthField::email] = AuthProblem::invalidEmail;
    }
}

// Nothing is trimmed, so spaces count: three spaces are too short rather than missing, and four
// are accepted.
void checkPassword(const AuthInputs& inputs, AuthProblems& problems) {
    if (inputs.password.empty()) {
        problems[AuthField::password] = AuthProblem::passwordRequired;
    } else if (characters(inputs.password) < shortestPassword) {
        problems[AuthField::password] = AuthProblem::passwordTooShort;
    }
}

void checkDisplayName(const AuthInputs& inputs, AuthProblems& problems) {
    const auto problem = displayNameProblem(inputs.displayName);
    if (!problem) {
        return;
    }
    switch (*problem) {
    case DisplayNameProblem::required:
        problems[AuthField::displayName] = AuthProblem::displayNameRequired;
        break;
    case DisplayNameProblem::tooShort:
        problems[AuthField::displayName] = AuthProblem::displayNameTooShort;
        break;
    case DisplayNameProblem::tooLong:
        problems[AuthField::displayName] = AuthProblem::displayNameTooLong;
        break;
    }
}

} // namespace

AuthProblems authProblems(AuthStep step, const AuthInputs& inputs) {
    AuthProblems problems;
    switch (step) {
    case AuthStep::signIn:
        // A sign-in asks only that both values are present. The form and length rules of the other
        // steps are not applied here.
        if (trimSpacesAndTabs(inputs.email).empty()) {
            problems[AuthField::email] = AuthProblem::emailRequired;
        }
        if (inputs.password.empty()) {
            problems[AuthField::password] = AuthProblem::passwordRequired;
        }
        break;
    case AuthStep::registration:
        checkDisplayName(inputs, problems);
        checkEmail(inputs, problems);
        checkPassword(inputs, problems);
        break;
    case AuthStep::forgotPassword:
        checkEmail(inputs, problems);
        break;
    case AuthStep::resetPassword: {
        const std::string_view code = trimSpacesAndTabs(inputs.resetCode);
        if (code.empty()) {
            problems[AuthField::resetCode] = AuthProblem::resetCodeRequired;
        } else if (characters(code) != resetCodeLength) {
            problems[AuthField::resetCode] = AuthProblem::resetCodeLength;
        }
        checkPassword(inputs, problems);
        // Compared independently of the length check, so "abc" confirmed as "abd" gives a problem
        // on both fields, while two empty passwords give only the missing one.
        if (inputs.confirmPassword != inputs.password) {
            problems[AuthField::confirmPassword] = AuthProblem::passwordsDiffer;
        }
        break;
    }
    case AuthStep::profilePicture:
        break;
    }
    return problems;
}

bool isPlausibleEmail(std::string_view text) {
    const auto at = text.find('@');
    // The npos test comes first, so an empty text never reaches size() - 1, which would wrap
    // around. "a@b" passes with the sign at 1; "a@" fails because 1 is also its last index.
    return at != std::string_view::npos && at != 0 && at != text.size() - 1 &&
           text.find('@', at + 1) == std::string_view::npos;
}

std::optional<AuthField> firstFieldWithProblem(const AuthProblems& problems) {
    // The order is spelled out because the map iterates in the order of the enum, which puts the
    // e-mail address before the display name.
    for (const AuthField field : {AuthField::displayName, AuthField::email, AuthField::resetCode,
                                  AuthField::password, AuthField::confirmPassword}) {
        if (problems.contains(field)) {
            return field;
        }
    }
    return std::nullopt;
}

std::string_view stepName(AuthStep step) {
    return nameIn(steps, step);
}

// The match is exact: "register" gives a step, "Register" and "registration" give none.
std::optional<AuthStep> stepNamed(std::string_view name) {
    return valueIn(steps, name);
}

} // namespace keystrel
