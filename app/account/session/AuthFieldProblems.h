/*
 * Wraps the problems found in the sign-in inputs as a value that QML reads field by field. Each
 * property goes through text(), which translates the stored problem when it is read, so no
 * sentence is kept here.
 */
#pragma once

#include "app/account/model/AuthFlowRules.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The message of each field of the sign-in sheet, in the interface language; empty for a field without a
// problem.
class AuthFieldProblems {
    // A gadget has no signals; views learn of a change when AuthFlowModel emits problemsChanged
    // and they read a new value.
    Q_GADGET
    QML_VALUE_TYPE(authFieldProblems)
    QML_UNCREATABLE("made by AuthFlowModel")
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString password READ password CONSTANT)
    Q_PROPERTY(QString confirmPassword READ confirmPassword CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString resetCode READ resetCode CONSTANT)

public:
    // Has no problems, so each field reads as empty.
    AuthFieldProblems() = default;
    explicit AuthFieldProblems(AuthProblems problems) : problems_(std::move(problems)) {}

    [[nodiscard]] const AuthProblems& problems() const noexcept { return problems_; }
    [[nodiscard]] QString text(AuthField field) const;

    [[nodiscard]] QString email() const { return text(AuthField::email); }
    [[nodiscard]] QString password() const { return text(AuthField::password); }
    [[nodiscard]] QString confirmPassword() const { return text(AuthField::confirmPassword); }
    [[nodiscard]] QString displayName() const { return text(AuthField::displayName); }
    [[nodiscard]] QString resetCode() const { return text(AuthField::resetCode); }

    // Compares the problems themselves, not their translated sentences.
    friend bool operator==(const AuthFieldProblems&, const AuthFieldProblems&) = default;

private:
    AuthProblems problems_;
};

} // namespace keystrel
