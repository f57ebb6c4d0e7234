/*
 * Keeps the current account for the views and runs the session's operations in the background.
 * Operations that yield an account go through replaceAccount, which stores the result, then runs
 * the operation's own follow-up and finally the caller's completion; the others go through
 * runOnSession and leave the account alone. Changes that the session makes by itself arrive
 * through an observer and end in the same setAccount. One stop source is shared by all calls and
 * is triggered on destruction.
 */
#include "AccountModel.h"

#include "AccountLog.h"
#include "AuthFlowModel.h"
#include "KeyringUnlock.h"
#include "api/APIError.h"
#include "api/auth/CredentialStoreError.h"
#include "app/account/model/AccountState.h"
#include "app/account/model/PictureAddress.h"
#include "app/account/model/TelemetryUser.h"
#include "app/support/FailureReport.h"
#include "app/support/TextConversion.h"
#include "telemetry/Telemetry.h"
#include "texts/UnicodeText.h"

#include <QJSEngine>
#include <QPointer>

namespace keystrel {

namespace {

// An unset preference counts as on.
bool counts(const std::optional<bool>& flag) {
    return flag.value_or(true);
}

} // namespace

AccountModel::AccountModel(std::shared_ptr<AuthSession> session, const Uuid& localUserId, BackgroundWork work,
                           bool allowsLoopbackPictures, QObject* parent)
    : QObject(parent), session_(std::move(session)), localUserId_(localUserId), work_(std::move(work)),
      allowsLoopbackPictures_(allowsLoopbackPictures), telemetry_(Telemetry::shared()) {
    setAccount(session_->account());
    // The session changes the account on its own too, on its own threads: a guest registered by a token
    // request, a session that the service ended. The views show what it holds.
    session_->setAccountObserver([this] {
        // The queued call moves the work to this object's thread. The account is read when the
        // call runs, not when it is posted, so several quick changes all end with the latest one.
        QMetaObject::invokeMethod(
            this, [this] { setAccount(session_->account()); }, Qt::QueuedConnection);
    });
}

AccountModel::~AccountModel() {
    // The observer captures this object, so it is removed before anything else is torn down.
    session_->setAccountObserver({});
    stop_.request_stop();
}

void AccountModel::setAccount(std::optional<Account> account) {
    // Compared before the move below, which leaves the argument without a usable value. The member
    // is assigned before the signal so that slots read the new account.
    const bool changed = account != account_;
    account_ = std::move(account);
    if (changed) {
        emit accountChanged();
    }
    const TelemetryUser user = telemetryUser(account_, localUserId_);
    telemetry_->setUser(user.userId, user.properties);
}

QString AccountModel::displayName() const {
    return account_ ? qText(account_->displayName) : tr("Guest");
}

QUrl AccountModel::profilePictureURL() const {
    const auto address = profilePictureAddress(account_, allowsLoopbackPictures_);
    return address ? QUrl(qText(*address)) : QUrl();
}

Wearer AccountModel::wearer() const {
    return {.isValid = true,
            .name = displayName(),
            .countryCode = account_ ? qText(account_->country).toLower() : QString(),
            .pictureURL = profilePictureURL()};
}

bool AccountModel::showsDetails() const {
    return !account_ || counts(account_->showsDetails);
}

bool AccountModel::sendsUpdates() const {
    return !account_ || counts(account_->sendsUpdates);
}

QString AccountModel::stateName() const {
    switch (accountState(account_)) {
    case AccountState::noAccount:
        return QStringLiteral("noAccount");
    case AccountState::guest:
        return QStringLiteral("guest");
    case AccountState::sessionEnded:
        return QStringLiteral("sessionEnded");
    case AccountState::signedIn:
        break;
    }
    return QStringLiteral("signedIn");
}

bool AccountModel::showsAsGuest() const {
    // The qualification is needed: the member function of the same name hides the free one.
    return keystrel::showsAsGuest(account_);
}

// Runs the call on a worker and handles its result back in this object. On success the order is
// account, `applied`, `done`; on failure only `done` runs, with the error, and the account stays
// as it was. Both callbacks may be empty.
template <class Call>
void AccountModel::replaceAccount(Call call, std::function<void()> applied, Completion done) {
    work_.run(
        this,
        [session = session_, call = std::move(call), stop = stop_.get_token()] {
            return call(*session, stop);
        },
        [this, applied = std::move(applied), done = std::move(done)](WorkResult<Account> result) {
            // Noted before the outcome is examined, since a success has to clear the locked state
            // just as a failure may set it.
            noteKeyring(result.error());
            if (!result.succeeded()) {
                if (done) {
                    done(result.error());
                }
                return;
            }
            // Has to precede `applied`, whose code reads the new account and sends events under
            // the new telemetry user.
            setAccount(std::move(result.value()));
            if (applied) {
                applied();
            }
            if (done) {
                done(nullptr);
            }
        });
}

void AccountModel::start(std::function<void()> done) {
    if (isStarted_) {
        return;
    }
    // Set before the work begins, so it means that the start was requested, not that it finished.
    // A repeated call returns without running its `done`.
    isStarted_ = true;
    emit isStartedChanged();
    replaceAccount(
        [localUserId = localUserId_](AuthSession& session, std::stop_token stop) {
            return session.restore(localUserId, std::move(stop));
        },
        [this] {
            // The account can be dereferenced here because replaceAccount has just stored one.
            qCInfo(accountLog).noquote()
                << QStringLiteral("Signed in to %1 as %2; on the server: %3")
                       .arg(qText(APIEnvironment::productionName),
                            account_->isGuest ? QStringLiteral("a guest") : QStringLiteral("an account"),
                            account_->isOnServer ? QStringLiteral("1") : QStringLiteral("0"));
        },
        [done = std::move(done)](const std::exception_ptr&) {
            if (done) {
                done();
            }
        });
}

void AccountModel::signIn(const std::string& email, const std::string& password, Completion done) {
    // The user asked: a keyring left locked after a cancelled unlock may ask again.
    KeyringUnlock::shared().allowPrompt();
    replaceAccount(
        [email, password](AuthSession& session, std::stop_token stop) {
            return session.login(email, password, std::move(stop));
        },
        [this] {
            // Tracked once the account is replaced, so the event belongs to the user who has just
            // signed in.
            track("UserLoggedIn");
            accountDidChange();
        },
        std::move(done));
}

void AccountModel::registerAccount(const NewAccount& newAccount, Completion done) {
    KeyringUnlock::shared().allowPrompt();
    replaceAccount(
        [newAccount](AuthSession& session, std::stop_token stop) {
            return session.registerAccount(newAccount, std::move(stop));
        },
        [this] {
            track("UserRegistered");
            accountDidChange();
        },
        std::move(done));
}

void AccountModel::signOut(std::function<void()> done) {
    // With nobody to push for, or no hook to do it, the sign-out goes ahead with a count of 0,
    // which also rules out the notice about waiting changes.
    if (!account_ || !pushBeforeSignOut) {
        finishSignOut({}, 0, std::move(done));
        return;
    }
    // What the account recorded goes up under it now if it can; what cannot stays tied to it.
    QPointer<AccountModel> self(this);
    pushBeforeSignOut(account_->userId,
                      [self, name = displayName(), done = std::move(done)](int64_t waiting) mutable {
                          if (self) {
                              self->finishSignOut(name, waiting, std::move(done));
                          }
                      });
}

void AccountModel::finishSignOut(const QString& leavingName, int64_t waiting, std::function<void()> done) {
    // Sent first, while the old account is still the telemetry user.
    track("UserLoggedOut");
    replaceAccount(
        [](AuthSession& session, std::stop_token stop) { return session.signOut(std::move(stop)); },
        [this, leavingName, waiting] {
            accountDidChange();
            // A count of 3 shows the notice with the number in place of %n and the leaving user's
            // name in both places of %1; 0 shows nothing.
            if (waiting > 0 && onChangesLeftWaiting) {
                onChangesLeftWaiting(
                    tr("Some changes were not sent"),
                    tr("%n change(s) of %1 could not be sent and stay on this computer. They are sent when "
                       "%1 signs in again.",
                       "", static_cast<int>(waiting))
                        .arg(leavingName));
            }
        },
        [done = std::move(done)](const std::exception_ptr&) {
            if (done) {
                done();
            }
        });
}

void AccountModel::signOut(const QJSValue& done) {
    signOut([done] {
        // Lets a script leave the callback out: an undefined value is not callable and is skipped.
        if (done.isCallable()) {
            done.call();
        }
    });
}

// Unlike replaceAccount, this neither stores a result nor updates the keyring state, and `done`
// must be set because it is called without a test.
void AccountModel::runOnSession(std::function<void(AuthSession&, std::stop_token)> call, Completion done) {
    work_.run(
        this,
        [session = session_, call = std::move(call), stop = stop_.get_token()] { call(*session, stop); },
        [done = std::move(done)](WorkResult<void> result) { done(result.error()); });
}

// The access token is requested only because that makes the session read the stored sign-in; the
// token itself is discarded. The prompt must be allowed beforehand, and the outcome then sets or
// clears the locked state.
void AccountModel::unlockKeyring() {
    KeyringUnlock::shared().allowPrompt();
    runOnSession(
        [](AuthSession& session, std::stop_token stop) { static_cast<void>(session.validAccessToken(stop)); },
        [this](const std::exception_ptr& failure) { noteKeyring(failure); });
}

void AccountModel::requestPasswordReset(const std::string& email, Completion done) {
    runOnSession([email](AuthSession& session,
                         std::stop_token stop) { session.requestPasswordReset(email, std::move(stop)); },
                 std::move(done));
}

// The lambda copies all three texts, since the caller's references may be gone when the worker
// gets to them.
void AccountModel::resetPassword(const std::string& email, const std::string& resetCode,
                                 const std::string& newPassword, Completion done) {
    runOnSession(
        [email, resetCode, newPassword](AuthSession& session, std::stop_token stop) {
            session.resetPassword(email, resetCode, newPassword, std::move(stop));
        },
        std::move(done));
}

void AccountModel::syncProfile(std::function<void()> done) {
    // A copy without a service has no profile to bring home.
    if (!isServiceConfigured()) {
        done();
        return;
    }
    replaceAccount(
        [](AuthSession& session, std::stop_token stop) { return session.syncProfile(std::move(stop)); }, {},
        [this, done = std::move(done)](const std::exception_ptr& failure) {
            // A failure after the stop request comes with the shutdown of this object and is not
            // reported.
            if (failure && !stop_.stop_requested()) {
                reportFailure(accountLog(), Telemetry::shared().get(), "Syncing the profile failed", failure);
                try {
                    // Rethrown only to learn its type: a temporary APIError also informs the
                    // shell, and everything else ends here, having been reported above.
                    std::rethrow_exception(failure);
                } catch (const APIError& error) {
                    if (error.isTemporary() && onServiceUnreachable) {
                        onServiceUnreachable();
                    }
                } catch (...) {
                }
            }
            if (done) {
                done();
            }
        });
}

void AccountModel::changeDisplayName(const std::string& name, Completion done) {
    replaceAccount(
        [name = std::string(trimSpacesAndTabs(name))](AuthSession& session, std::stop_token stop) {
            return session.updateDisplayName(name, std::move(stop));
        },
        {}, std::move(done));
}

void AccountModel::changeCountry(const std::string& countryCode, Completion done) {
    replaceAccount(
        [countryCode](AuthSession& session, std::stop_token stop) {
            return session.updateCountry(countryCode, std::move(stop));
        },
        {}, std::move(done));
}

void AccountModel::uploadProfilePicture(std::string png, const std::string& fileName, Completion done) {
    replaceAccount(
        [png = std::move(png), fileName](AuthSession& session, std::stop_token stop) {
            // The type is fixed, so callers have to pass data that is already encoded as PNG.
            return session.uploadProfilePicture(png, fileName, "image/png", std::move(stop));
        },
        [this] { track("UserProfilePictureUpdated"); }, std::move(done));
}

// The session can only flip the setting, so the comparison decides whether to call it at all. For
// an unset value and `wanted` true, showsDetails() is already true and `done` reports success at
// once; flipping then would switch it off.
void AccountModel::setShowsDetails(bool wanted, Completion done) {
    if (wanted == showsDetails()) {
        done(nullptr);
        return;
    }
    replaceAccount([](AuthSession& session,
                      std::stop_token stop) { return session.toggleProfileVisibility(std::move(stop)); },
                   {}, std::move(done));
}

// Compares first for the same reason as setShowsDetails: the session offers a toggle, not a
// setter.
void AccountModel::setSendsUpdates(bool wanted, Completion done) {
    if (wanted == sendsUpdates()) {
        done(nullptr);
        return;
    }
    replaceAccount([](AuthSession& session,
                      std::stop_token stop) { return session.toggleStatisticalDigest(std::move(stop)); },
                   {}, std::move(done));
}

std::unique_ptr<AuthFlowModel> AccountModel::makeAuthFlow(const QString& step) {
    // An ended session overrides the requested step, and the known address is passed along to the
    // flow.
    if (account_ && account_->needsSignIn) {
        return std::make_unique<AuthFlowModel>(*this, AuthStep::signIn, account_->email);
    }
    // A name that stepNamed does not know falls back to the sign-in step.
    return std::make_unique<AuthFlowModel>(*this, stepNamed(step.toStdString()).value_or(AuthStep::signIn),
                                           std::nullopt);
}

AuthFlowModel* AccountModel::authFlow(const QString& step) {
    AuthFlowModel* flow = makeAuthFlow(step).release();
    // After release() no C++ owner is left, so the QML engine is told to delete the flow once
    // scripts no longer refer to it.
    QJSEngine::setObjectOwnership(flow, QJSEngine::JavaScriptOwnership);
    return flow;
}

void AccountModel::track(const char* event) const {
    telemetry_->track(TelemetryEnvelope::EventKind{event, {}});
}

void AccountModel::noteKeyring(const std::exception_ptr& failure) {
    const bool locked = isUnavailableStore(failure);
    // An unrelated failure returns before the flag is touched, so a keyring known to be locked
    // stays marked as locked.
    if (failure && !locked) {
        return;
    }
    // The signal is sent only when the state flips; repeated failures on a locked keyring notify
    // once.
    if (locked != isKeyringLocked_) {
        isKeyringLocked_ = locked;
        emit isKeyringLockedChanged();
    }
}

void AccountModel::accountDidChange() const {
    if (onAccountChanged) {
        onAccountChanged();
    }
}

} // namespace keystrel
