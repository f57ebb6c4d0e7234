#pragma once

#include "api/auth/AuthSession.h"
#include "api/auth/FileCredentialStore.h"
#include "api/auth/PreferencesAccountStore.h"
#include "app/account/session/AccountModel.h"
#include "tools/fake-service/FakeService.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace keystrel {

// Account models for the Quick Tests and the screenshots, each over a real session of its own against an
// in-process fake service, with its account stored in the state asked for.
class AccountFixtures : public QObject {
    Q_OBJECT

public:
    explicit AccountFixtures(QObject* parent = nullptr);
    ~AccountFixtures() override;

    // "noAccount", "guest", "sessionEnded" (a registered user's), "guestSessionEnded", "signedIn",
    // "longNames" (signed in), "markup" (signed in, a name of markup), "noService" (a local guest in a copy
    // without a service) or "keyringLocked" (signed in, with the credentials in a locked keyring).
    Q_INVOKABLE keystrel::AccountModel* account(const QString& state);
    // Starts the model's session, as the launch does.
    Q_INVOKABLE void start(keystrel::AccountModel* account);
    // Refreshes the profile, as every sync pass does first.
    Q_INVOKABLE void syncProfile(keystrel::AccountModel* account);
    // The next sign-in waits until `release`.
    Q_INVOKABLE void holdSignIn();
    Q_INVOKABLE void release();
    // How many sign-ins reached the service.
    Q_INVOKABLE [[nodiscard]] int signInCount() const;

private:
    struct Kept;

    QTemporaryDir folder_;
    testing::FakeService service_;
    std::vector<std::unique_ptr<Kept>> kept_;
};

} // namespace keystrel
