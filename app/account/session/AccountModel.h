#pragma once

#include "AccountRecord.h"
#include "Wearer.h"
#include "api/auth/AuthSession.h"
#include "app/support/BackgroundWork.h"
#include "app/support/SyncPass.h"

#include <QJSValue>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace keystrel {

class AuthFlowModel;
class Telemetry;

// The application's face of the user's account: the current account, observed by the views, the session's
// start at launch, and the account operations that the screens trigger. Every session call runs on the
// worker pool; its result is applied here, on the main thread, as is every change that the session makes
// on its own (a guest registered on the way, a session that the service ended). Every assignment of the
// account also sets the telemetry user of later items.
class AccountModel : public QObject, public ProfileSyncing {
    Q_OBJECT
    Q_MOC_INCLUDE("AuthFlowModel.h")
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")

    Q_PROPERTY(keystrel::AccountRecord account READ accountRecord NOTIFY accountChanged)
    Q_PROPERTY(bool isStarted READ isStarted NOTIFY isStartedChanged)
    // The account's display name, or "Guest" without an account.
    Q_PROPERTY(QString displayName READ displayName NOTIFY accountChanged)
    // Empty without a picture that may be fetched.
    Q_PROPERTY(QUrl profilePictureURL READ profilePictureURL NOTIFY accountChanged)
    // The display name, the country and the picture together, as the profile's views draw the user.
    Q_PROPERTY(keystrel::Wearer wearer READ wearer NOTIFY accountChanged)
    Q_PROPERTY(bool showsDetails READ showsDetails NOTIFY accountChanged)
    Q_PROPERTY(bool sendsUpdates READ sendsUpdates NOTIFY accountChanged)
    // "noAccount", "guest", "sessionEnded" or "signedIn", the ended session before the guest.
    Q_PROPERTY(QString state READ stateName NOTIFY accountChanged)
    // No account or a guest, whatever its session: what the identity and the tooltip test.
    Q_PROPERTY(bool showsAsGuest READ showsAsGuest NOTIFY accountChanged)
    // False in a copy without a service: nobody can sign in, and the guest stays on this computer.
    Q_PROPERTY(bool isServiceConfigured READ isServiceConfigured CONSTANT)
    // The last call that read or wrote the sign-in found the keyring locked or not there; the next call that
    // gets through clears it.
    Q_PROPERTY(bool isKeyringLocked READ isKeyringLocked NOTIFY isKeyringLockedChanged)

public:
    // Told the failure of an operation, or nullptr once it succeeded.
    using Completion = std::function<void(std::exception_ptr)>;

    // Takes the account that the session loaded from its store. `allowsLoopbackPictures` lets tests serve
    // pictures over plain http on this machine.
    AccountModel(std::shared_ptr<AuthSession> session, const Uuid& localUserId,
                 BackgroundWork work = BackgroundWork(), bool allowsLoopbackPictures = false,
                 QObject* parent = nullptr);
    ~AccountModel() override;

    [[nodiscard]] const std::shared_ptr<AuthSession>& session() const noexcept { return session_; }
    [[nodiscard]] const std::optional<Account>& account() const noexcept { return account_; }
    // Observers hear of a change only; the telemetry user is set on every assignment.
    void setAccount(std::optional<Account> account);

    [[nodiscard]] AccountRecord accountRecord() const { return AccountRecord::of(account_); }
    [[nodiscard]] bool isStarted() const noexcept { return isStarted_; }
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] QUrl profilePictureURL() const;
    [[nodiscard]] Wearer wearer() const;
    [[nodiscard]] bool showsDetails() const;
    [[nodiscard]] bool sendsUpdates() const;
    [[nodiscard]] QString stateName() const;
    [[nodiscard]] bool showsAsGuest() const;
    [[nodiscard]] bool isServiceConfigured() const { return session_->isServiceConfigured(); }
    [[nodiscard]] bool isKeyringLocked() const noexcept override { return isKeyringLocked_; }

    // Restores the session once per process: the stored account, or a new local guest, which the session
    // registers when it can reach the service. A second call, even while the first runs, does nothing.
    void start(std::function<void()> done = {});

    // Each replaces the account with the session's answer, sends its usage event and tells
    // `onAccountChanged`; a failure changes nothing and reaches `done`.
    void signIn(const std::string& email, const std::string& password, Completion done);
    void registerAccount(const NewAccount& newAccount, Completion done);
    // Never fails: the account becomes a new guest.
    void signOut(std::function<void()> done = {});
    Q_INVOKABLE void signOut(const QJSValue& done);

    // The user asks to unlock the keyring that holds the sign-in (after cancelling its prompt, say): the
    // prompt may open again, and the sign-in is read through it.
    Q_INVOKABLE void unlockKeyring();

    // The two calls of a password reset, on the session; they leave the account as it is.
    void requestPasswordReset(const std::string& email, Completion done);
    void resetPassword(const std::string& email, const std::string& resetCode, const std::string& newPassword,
                       Completion done);

    // Never fails towards `done`: a failure is logged and reported, and the account kept.
    void syncProfile(std::function<void()> done) override;
    // The name is trimmed of spaces and tabs (line breaks stay); callers check it first.
    void changeDisplayName(const std::string& name, Completion done);
    void changeCountry(const std::string& countryCode, Completion done);
    void uploadProfilePicture(std::string png, const std::string& fileName, Completion done);
    // Nothing is sent when the wanted value is the account's already (unset counts as on).
    void setShowsDetails(bool wanted, Completion done);
    void setSendsUpdates(bool wanted, Completion done);

    // A flow at `step` ("signIn", "register" …); for an account whose session ended, a sign-in again with its
    // e-mail address, whatever step was asked for. The caller owns it.
    [[nodiscard]] std::unique_ptr<AuthFlowModel> makeAuthFlow(const QString& step);
    // The same for the views, which own what they get.
    Q_INVOKABLE keystrel::AuthFlowModel* authFlow(const QString& step);

    // Called after a sign-in, a registration and a sign-out; the shell runs the syncs and reloads the
    // notices.
    std::function<void()> onAccountChanged;
    // Called first by a sign-out with the account that leaves: tries one push of what waits, then calls
    // `then`, on the main thread, with how many of that account's changes still wait on this computer.
    // Unset, the sign-out starts at once.
    std::function<void(const Uuid& leaving, std::function<void(int64_t waiting)> then)> pushBeforeSignOut;
    // Called after a sign-out that left changes of the old account waiting, with the notice to show.
    std::function<void(const QString& title, const QString& message)> onChangesLeftWaiting;
    // Called when a profile refresh met a service that could not be reached or answered "not now".
    std::function<void()> onServiceUnreachable;

signals:
    void accountChanged();
    void isStartedChanged();
    void isKeyringLockedChanged();

private:
    // Runs `call` with the session on the worker pool; a result that arrives applies to the account.
    template <class Call> void replaceAccount(Call call, std::function<void()> applied, Completion done);
    // Runs `call` with the session on the worker pool, leaving the account alone.
    void runOnSession(std::function<void(AuthSession&, std::stop_token)> call, Completion done);
    void finishSignOut(const QString& leavingName, int64_t waiting, std::function<void()> done);
    void track(const char* event) const;
    void accountDidChange() const;
    // What a call's outcome says of the keyring: reached when it succeeded, locked when it could not be
    // read or written; any other failure says nothing of it.
    void noteKeyring(const std::exception_ptr& failure);

    std::shared_ptr<AuthSession> session_;
    Uuid localUserId_;
    BackgroundWork work_;
    bool allowsLoopbackPictures_;
    std::shared_ptr<Telemetry> telemetry_;
    std::optional<Account> account_;
    bool isStarted_ = false;
    bool isKeyringLocked_ = false;
    // Ends the calls in flight when the model goes.
    std::stop_source stop_;
};

} // namespace keystrel
