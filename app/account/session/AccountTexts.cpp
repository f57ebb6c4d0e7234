/*
 * Words the account's input problems and the service's errors for the user, with the fixed
 * sentences looked up in the translation context "Account". A display name is checked by the
 * registration step's own rules and worded by authProblemText, so a caller outside the sheet shows
 * the same sentence. Nothing is cached: each call translates, checks or reads the system locale
 * anew.
 */
#include "AccountTexts.h"

#include "app/account/model/GuestNaming.h"

#include <QCoreApplication>
#include <QLocale>

namespace keystrel {

QString authProblemText(AuthProblem problem) {
    switch (problem) {
    case AuthProblem::emailRequired:
        return QCoreApplication::translate("Account", "Email is required.");
    case AuthProblem::invalidEmail:
        return QCoreApplication::translate("Account", "Invalid email address.");
    case AuthProblem::passwordRequired:
        return QCoreApplication::translate("Account", "Password is required.");
    case AuthProblem::passwordTooShort:
        return QCoreApplication::translate("Account", "Password must be at least 4 characters.");
    case AuthProblem::displayNameRequired:
        return QCoreApplication::translate("Account", "Display name is required.");
    case AuthProblem::displayNameTooShort:
        return QCoreApplication::translate("Account", "Display name must be at least 3 characters.");
    case AuthProblem::displayNameTooLong:
        return QCoreApplication::translate("Account", "Display name must be at most 50 characters.");
    case AuthProblem::resetCodeRequired:
        return QCoreApplication::translate("Account", "Reset password code is required.");
    case AuthProblem::resetCodeLength:
        return QCoreApplication::translate("Account", "Reset password code must be 6 characters.");
    case AuthProblem::passwordsDiffer:
        // Leaves for the final return, so every path yields a text while the switch, having no
        // default, lets a compiler warn about a new enumerator.
        break;
    }
    return QCoreApplication::translate("Account", "Passwords must match.");
}

std::optional<QString> validateDisplayName(const QString& name) {
    // The other inputs stay empty and may be reported as problems too; only the display name's
    // entry is looked up.
    AuthInputs inputs;
    inputs.displayName = name.toStdString();
    const auto problems = authProblems(AuthStep::registration, inputs);
    const auto found = problems.find(AuthField::displayName);
    if (found == problems.end()) {
        return std::nullopt;
    }
    return authProblemText(found->second);
}

std::optional<QString> apiErrorText(const APIError& error) {
    switch (error.kind()) {
    case APIError::Case::server:
        // A server error goes on to its own description below. Without one the result is none, and
        // the caller supplies a text, as AuthFlowModel::failureText does.
        break;
    case APIError::Case::invalidResponse:
        return QCoreApplication::translate("Account", "Something went wrong on our side. Please try again.");
    case APIError::Case::offline:
        return QCoreApplication::translate("Account",
                                           "You seem to be offline. Check your connection and try again.");
    case APIError::Case::unauthorized:
    case APIError::Case::notSignedIn:
        return QCoreApplication::translate("Account", "Please sign in again.");
    }
    const auto description = error.errorDescription();
    return description ? std::optional(QString::fromStdString(*description)) : std::nullopt;
}

QString localeCountry() {
    const QString region = QLocale::territoryToCode(QLocale::system().territory());
    // Lower-casing comes last so that it also covers the fallback: "US" becomes "us".
    return QString::fromStdString(guestCountry(region.toStdString())).toLower();
}

} // namespace keystrel
