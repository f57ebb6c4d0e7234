#pragma once

#include "AccountModel.h"
#include "AuthFieldProblems.h"
#include "app/account/model/AuthFlowRules.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace keystrel {

class Telemetry;

// One pass through the sign-in sheet: what the user types, the checks of each step with their messages,
// the step's primary action on the account model or the session, and the texts the sheet shows. It stores
// nothing itself: a sign-in or registration changes the account through the account model.
class AuthFlowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account model")

    // New for every flow; names the sheet that presents it.
    Q_PROPERTY(QString id READ id CONSTANT)
    // "signIn", "register", "forgotPassword", "resetPassword" or "profilePicture".
    Q_PROPERTY(QString step READ stepName NOTIFY stepChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(
        QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY confirmPasswordChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(QString resetCode READ resetCode WRITE setResetCode NOTIFY resetCodeChanged)
    // The lower-case country code sent with a registration.
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY countryChanged)
    // Made with an e-mail address: the session of a registered account ended and its user signs in again.
    Q_PROPERTY(bool isReentry READ isReentry CONSTANT)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    // The message of the last failed submission, or empty.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    // A message after a successful password reset, or empty.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(bool showsProblems READ showsProblems NOTIFY showsProblemsChanged)
    Q_PROPERTY(QString title READ title NOTIFY stepChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY stepChanged)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY stepChanged)
    Q_PROPERTY(keystrel::AccountModel* account READ accountObject CONSTANT)
    // Every problem of the step's inputs, computed afresh as they change.
    Q_PROPERTY(keystrel::AuthFieldProblems problems READ fieldProblems NOTIFY problemsChanged)
    // The same while problems are shown, else none: what each field displays.
    Q_PROPERTY(keystrel::AuthFieldProblems shownProblems READ shownFieldProblems NOTIFY problemsChanged)

public:
    // `email` makes a sign-in again; the country starts as the account's, else the locale's region.
    AuthFlowModel(AccountModel& account, AuthStep step, const std::optional<std::string>& email,
                  QObject* parent = nullptr);
    ~AuthFlowModel() override;

    [[nodiscard]] QString id() const { return id_; }
    [[nodiscard]] AuthStep step() const noexcept { return step_; }
    [[nodiscard]] QString stepName() const;
    [[nodiscard]] QString email() const { return email_; }
    void setEmail(const QString& value);
    [[nodiscard]] QString password() const { return password_; }
    void setPassword(const QString& value);
    [[nodiscard]] QString confirmPassword() const { return confirmPassword_; }
    void setConfirmPassword(const QString& value);
    [[nodiscard]] QString displayName() const { return displayName_; }
    void setDisplayName(const QString& value);
    [[nodiscard]] QString resetCode() const { return resetCode_; }
    void setResetCode(const QString& value);
    [[nodiscard]] QString country() const { return country_; }
    void setCountry(const QString& value);
    [[nodiscard]] bool isReentry() const noexcept { return isReentry_; }
    [[nodiscard]] bool isWorking() const noexcept { return isWorking_; }
    [[nodiscard]] QString failure() const { return failure_; }
    [[nodiscard]] QString notice() const { return notice_; }
    [[nodiscard]] bool showsProblems() const noexcept { return showsProblems_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QString buttonTitle() const;
    [[nodiscard]] AuthProblems problems() const;
    // The field's message while problems are shown.
    [[nodiscard]] std::optional<QString> problem(AuthField field) const;
    [[nodiscard]] AuthFieldProblems fieldProblems() const { return AuthFieldProblems(problems()); }
    [[nodiscard]] AuthFieldProblems shownFieldProblems() const {
        return showsProblems_ ? fieldProblems() : AuthFieldProblems();
    }

    // Moves to another step: the failure, the notice and the problem display go, and so do the passwords and
    // the code; the e-mail address, the name and the country stay.
    void goTo(AuthStep step);
    Q_INVOKABLE void goTo(const QString& step);

    // Carries out the step; `done` learns whether the user is now signed in or registered. A submission
    // while another works is refused at once.
    void submit(std::function<void(bool)> done);
    // The same for the views, which hear the outcome through `submitted`.
    Q_INVOKABLE void submit();
    // Ends the picture step, skipped or after the picture's upload; the flow is complete.
    Q_INVOKABLE void finishProfilePicture(bool skipped);

    // The message of a failed submission; none for a cancellation, which is no failure.
    [[nodiscard]] static std::optional<QString> failureText(const std::exception_ptr& error);

    [[nodiscard]] AccountModel& account() const noexcept { return account_; }
    [[nodiscard]] AccountModel* accountObject() const noexcept { return &account_; }

signals:
    void stepChanged();
    void emailChanged();
    void passwordChanged();
    void confirmPasswordChanged();
    void displayNameChanged();
    void resetCodeChanged();
    void countryChanged();
    void isWorkingChanged();
    void failureChanged();
    void noticeChanged();
    void showsProblemsChanged();
    void problemsChanged();
    void submitted(bool signedIn);

private:
    [[nodiscard]] AuthInputs inputs() const;
    void setInput(QString& field, const QString& value, void (AuthFlowModel::*changed)());
    void setFailure(const QString& value);
    void setNotice(const QString& value);
    void setShowsProblems(bool value);
    void setWorking(bool value);
    void setStep(AuthStep step);
    // The end of a service call: a failure shows its message, a success goes on with `next`.
    void finishCall(const std::exception_ptr& error, const std::function<bool()>& next,
                    const std::function<void(bool)>& done);

    AccountModel& account_;
    QString id_;
    AuthStep step_;
    QString email_;
    QString password_;
    QString confirmPassword_;
    QString displayName_;
    QString resetCode_;
    QString country_;
    bool isReentry_;
    std::shared_ptr<Telemetry> telemetry_;
    bool isWorking_ = false;
    QString failure_;
    QString notice_;
    bool showsProblems_ = false;
};

} // namespace keystrel
