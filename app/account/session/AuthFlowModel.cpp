/*
 * Takes the sign-in sheet from typed input to a call on the account model and back. The setters
 * store each input and announce that the problems may have changed; submit checks the current
 * step, starts its call and hands over a continuation. finishCall receives the outcome and either
 * shows the failure or runs that continuation, which may move the flow to another step. The
 * working flag is up from the start of the call until its outcome has been handled, and a second
 * submission is refused meanwhile.
 */
#include "AuthFlowModel.h"

#include "AccountModel.h"
#include "AccountTexts.h"
#include "api/APIError.h"
#include "api/auth/CredentialStoreError.h"
#include "core/Cancelled.h"
#include "telemetry/Telemetry.h"
#include "texts/UnicodeText.h"

#include <QPointer>
#include <QUuid>

namespace keystrel {

namespace {

QString trimmed(const QString& text) {
    const std::string utf8 = text.toStdString();
    return QString::fromStdString(std::string(trimSpacesAndTabs(utf8)));
}

} // namespace

// The presence of an address, not its content, makes this a re-entry. The locale is asked for a
// country only when there is no account at all; an account with an empty country gives an empty
// one.
AuthFlowModel::AuthFlowModel(AccountModel& account, AuthStep step, const std::optional<std::string>& email,
                             QObject* parent)
    : QObject(parent), account_(account), id_(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      step_(step), email_(email ? QString::fromStdString(*email) : QString()), isReentry_(email.has_value()),
      telemetry_(Telemetry::shared()) {
    const auto& current = account.account();
    country_ = current ? QString::fromStdString(current->country).toLower() : localeCountry();
}

AuthFlowModel::~AuthFlowModel() = default;

QString AuthFlowModel::stepName() const {
    return QString::fromLatin1(keystrel::stepName(step_));
}

// The value is stored before either signal, so listeners read the new one. An unchanged value
// emits nothing, which stops a view and the model from answering each other endlessly.
void AuthFlowModel::setInput(QString& field, const QString& value, void (AuthFlowModel::*changed)()) {
    if (field == value) {
        return;
    }
    field = value;
    emit(this->*changed)();
    emit problemsChanged();
}

void AuthFlowModel::setEmail(const QString& value) {
    setInput(email_, value, &AuthFlowModel::emailChanged);
}

void AuthFlowModel::setPassword(const QString& value) {
    setInput(password_, value, &AuthFlowModel::passwordChanged);
}

void AuthFlowModel::setConfirmPassword(const QString& value) {
    setInput(confirmPassword_, value, &AuthFlowModel::confirmPasswordChanged);
}

void AuthFlowModel::setDisplayName(const QString& value) {
    setInput(displayName_, value, &AuthFlowModel::displayNameChanged);
}

void AuthFlowModel::setResetCode(const QString& value) {
    setInput(resetCode_, value, &AuthFlowModel::resetCodeChanged);
}

// The country is not among the inputs that are checked, so problemsChanged is not emitted.
void AuthFlowModel::setCountry(const QString& value) {
    if (country_ == value) {
        return;
    }
    country_ = value;
    emit countryChanged();
}

QString AuthFlowModel::title() const {
    switch (step_) {
    case AuthStep::signIn:
        return isReentry_ ? tr("Sign In Again") : tr("Sign In");
    case AuthStep::registration:
        return tr("Create Account");
    case AuthStep::forgotPassword:
        return tr("Forgot Password");
    case AuthStep::resetPassword:
        return tr("Reset Password");
    case AuthStep::profilePicture:
        break;
    }
    return tr("Add a Profile Picture");
}

QString AuthFlowModel::subtitle() const {
    switch (step_) {
    case AuthStep::signIn:
        return isReentry_ ? tr("Your session has ended. Enter your password to carry on.")
                          : tr("Sign in to keep your progress across your devices.");
    case AuthStep::registration:
        return tr("Your runs so far stay with your new account.");
    case AuthStep::forgotPassword:
        return tr("We'll email you a code to set a new password.");
    case AuthStep::resetPassword:
        return tr("We have emailed you a reset password code to your email, please check your inbox.");
    case AuthStep::profilePicture:
        break;
    }
    // Only the picture step gets here; it has no subtitle.
    return {};
}

QString AuthFlowModel::buttonTitle() const {
    switch (step_) {
    case AuthStep::signIn:
        return tr("Sign In");
    case AuthStep::registration:
        return tr("Create Account");
    case AuthStep::forgotPassword:
        return tr("Send Code");
    case AuthStep::resetPassword:
        return tr("Reset Password");
    case AuthStep::profilePicture:
        break;
    }
    return tr("Save");
}

AuthInputs AuthFlowModel::inputs() const {
    return {email_.toStdString(), password_.toStdString(), confirmPassword_.toStdString(),
            displayName_.toStdString(), resetCode_.toStdString()};
}

// Computed on each call from the current step and the inputs as typed, untrimmed, so there is no
// stored result to keep up to date.
AuthProblems AuthFlowModel::problems() const {
    return authProblems(step_, inputs());
}

std::optional<QString> AuthFlowModel::problem(AuthField field) const {
    if (!showsProblems_) {
        return std::nullopt;
    }
    const auto all = problems();
    const auto found = all.find(field);
    return found == all.end() ? std::nullopt : std::optional(authProblemText(found->second));
}

void AuthFlowModel::setFailure(const QString& value) {
    if (failure_ != value) {
        failure_ = value;
        emit failureChanged();
    }
}

void AuthFlowModel::setNotice(const QString& value) {
    if (notice_ != value) {
        notice_ = value;
        emit noticeChanged();
    }
}

// shownProblems depends on this flag but notifies through problemsChanged, so both signals are
// needed.
void AuthFlowModel::setShowsProblems(bool value) {
    if (showsProblems_ != value) {
        showsProblems_ = value;
        emit showsProblemsChanged();
        emit problemsChanged();
    }
}

void AuthFlowModel::setWorking(bool value) {
    if (isWorking_ != value) {
        isWorking_ = value;
        emit isWorkingChanged();
    }
}

// The checks depend on the step, so the problems may change even though no input did.
void AuthFlowModel::setStep(AuthStep step) {
    if (step_ != step) {
        step_ = step;
        emit stepChanged();
        emit problemsChanged();
    }
}

// Clears the notice as well, so a caller that wants to leave one on the new step must set it after
// this call. Listeners to stepChanged still see the old failure and passwords, because the step is
// set first.
void AuthFlowModel::goTo(AuthStep step) {
    setStep(step);
    setFailure({});
    setNotice({});
    setShowsProblems(false);
    setPassword({});
    setConfirmPassword({});
    setResetCode({});
}

// A name that stepNamed does not know leaves the flow as it is.
void AuthFlowModel::goTo(const QString& step) {
    if (const auto named = stepNamed(step.toStdString())) {
        goTo(*named);
    }
}

// The continuation runs while the flow still counts as working. The flag comes down before `done`,
// so that `done` may submit again without being refused. A cancellation sets no message but still
// reports false.
void AuthFlowModel::finishCall(const std::exception_ptr& error, const std::function<bool()>& next,
                               const std::function<void(bool)>& done) {
    bool signedIn = false;
    if (error) {
        if (const auto text = failureText(error)) {
            setFailure(*text);
        }
    } else {
        signedIn = next();
    }
    setWorking(false);
    done(signedIn);
}

// `done` hears false at once if a submission is running or an input has a problem, otherwise the
// outcome when the call ends. After a double click, for example, the second call gets false and
// the first carries on. If the flow is destroyed before the call ends, `done` is not called.
void AuthFlowModel::submit(std::function<void(bool)> done) {
    if (isWorking_) {
        done(false);
        return;
    }
    // Raised before the check, so that a refused submission shows why. It stays up afterwards, and
    // the messages follow the typing until goTo lowers it.
    setShowsProblems(true);
    setFailure({});
    if (!problems().empty()) {
        done(false);
        return;
    }
    setWorking(true);
    // Only the copy that is sent is trimmed; the field keeps what was typed, and passwords are
    // sent unchanged.
    const std::string email = trimmed(email_).toStdString();
    // Closing the sheet does not end a submission: its outcome still reaches the account model, and the flow
    // is told only while it exists.
    QPointer<AuthFlowModel> self(this);
    // The continuations below capture a bare `this`; they may do so because they run only through
    // finishCall, after `self` has been checked.
    const auto finished = [self, done](std::function<bool()> next) {
        return [self, done, next = std::move(next)](const std::exception_ptr& error) {
            if (self) {
                self->finishCall(error, next, done);
            }
        };
    };
    switch (step_) {
    case AuthStep::signIn:
        account_.signIn(email, password_.toStdString(), finished([] { return true; }));
        break;
    case AuthStep::registration: {
        const NewAccount newAccount{email, email, password_.toStdString(),
                                    trimmed(displayName_).toStdString(), country_.toStdString()};
        // True is reported as soon as the account is registered, with the picture step still to
        // come, so it does not mean that the sheet is finished.
        account_.registerAccount(newAccount, finished([this] {
                                     setStep(AuthStep::profilePicture);
                                     return true;
                                 }));
        break;
    }
    case AuthStep::forgotPassword:
        account_.requestPasswordReset(
            email, finished([this] {
                telemetry_->track(TelemetryEnvelope::EventKind{"PasswordResetRequested", {}});
                goTo(AuthStep::resetPassword);
                // The call succeeded, but nobody is signed in yet, hence false.
                return false;
            }));
        break;
    case AuthStep::resetPassword:
        account_.resetPassword(
            email, trimmed(resetCode_).toStdString(), password_.toStdString(), finished([this] {
                telemetry_->track(TelemetryEnvelope::EventKind{"PasswordResetCompleted", {}});
                goTo(AuthStep::signIn);
                // Has to follow goTo, which would otherwise clear it.
                setNotice(tr("Your password is changed. Sign in with the new one."));
                return false;
            }));
        break;
    case AuthStep::profilePicture:
        // This step makes no service call, so the working flag goes up and down within submit
        // itself.
        finishProfilePicture(false);
        setWorking(false);
        done(false);
        break;
    }
}

void AuthFlowModel::submit() {
    // Checked again here because a listener to an earlier signal, such as isWorkingChanged, may
    // already have deleted the flow.
    QPointer<AuthFlowModel> self(this);
    submit([self](bool signedIn) {
        if (self) {
            emit self->submitted(signedIn);
        }
    });
}

// Only a skip is recorded; the flow's own state does not change.
void AuthFlowModel::finishProfilePicture(bool skipped) {
    if (skipped) {
        telemetry_->track(TelemetryEnvelope::EventKind{"UserProfilePictureSkipped", {}});
    }
}

// The pointer must not be null, since rethrowing a null one is undefined; finishCall tests it
// first. A service error without words and a credential store error other than unavailability
// leave their handlers without returning and get the general message at the end, as unknown
// exceptions do.
std::optional<QString> AuthFlowModel::failureText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return std::nullopt;
    } catch (const APIError& failure) {
        if (auto description = apiErrorText(failure)) {
            return description;
        }
    } catch (const CredentialStoreError& failure) {
        if (failure.isUnavailable()) {
            return tr("Your keyring is locked or not available. Unlock it and try again.");
        }
    } catch (...) {
    }
    return tr("Something went wrong, we are working to fix the issue at the moment");
}

} // namespace keystrel
