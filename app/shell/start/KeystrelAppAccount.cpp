/*
 * Sets up the account side of the application: the service session, the account model over it, and
 * the callbacks through which a change of account reaches the database, the achievements and the
 * sync pass. Building runs from the secrets to an optional service configuration, then to the
 * session, which the account model, the ranked dealer and the notices loader share. At sign-out
 * the waiting changes are pushed kind by kind and those still left are counted. The account they
 * belong to is remembered in leftWaiting_, so that the toast about them can be closed once a later
 * count finds none.
 */
#include "KeystrelApp.h"
#include "app/account/session/AccountModel.h"
#include "app/account/session/AppSession.h"
#include "app/notices/session/NoticesModel.h"
#include "app/practice/session/PracticeModel.h"
#include "app/profile/session/AchievementsModel.h"
#include "app/settings/about/AboutLinks.h"
#include "app/shell/toasts/AppToasts.h"
#include "app/support/ServiceCertificates.h"
#include "app/support/ToastQueue.h"
#include "app/support/WebAddresses.h"
#include "app/sync/status/SyncStatus.h"
#include "core/PrivateFolders.h"
#include "core/TrustedFile.h"
#include "core/UserFolders.h"
#include "data/AppDatabase.h"

#include <QFile>
#include <QLocale>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(shellLog)

namespace keystrel {

namespace {

// The notices' alerts and announcements through the session.
class SessionNotices final : public NoticesLoading {
public:
    explicit SessionNotices(std::shared_ptr<AuthSession> session) : session_(std::move(session)) {}

    std::vector<ServerAlert> fetchAlerts(std::stop_token stop) override {
        return session_->fetchAlerts(std::move(stop));
    }
    std::vector<ServerAnnouncement> fetchAnnouncements(std::stop_token stop) override {
        return session_->fetchAnnouncements(std::move(stop));
    }

private:
    // Shared ownership keeps the session alive for as long as the notices hold this loader.
    std::shared_ptr<AuthSession> session_;
};

// The toast that says that an account signed out with changes left waiting.
constexpr std::string_view changesLeftWaitingKey = "changesLeftWaiting";

// Runs the pushes of `kinds` from `next` on, one after the other, then `done`.
void pushInTurn(SyncPass& pass, std::shared_ptr<const std::vector<SyncKind>> kinds, std::size_t next,
                std::function<void()> done) {
    // Also ends the chain at once for an empty list, so done runs in that case too.
    if (next == kinds->size()) {
        done();
        return;
    }
    // The next push starts only from the completion callback of this one. The list is held by
    // shared pointer so that it outlives the caller, while the pass is held by reference and must
    // outlive the whole chain. Each callback moves done onwards, so it must be called no more than
    // once.
    pass.pushJob((*kinds)[next])([&pass, kinds, next, done = std::move(done)]() mutable {
        pushInTurn(pass, kinds, next + 1, std::move(done));
    });
}

} // namespace

void KeystrelApp::pushBeforeSignOut(const Uuid& leaving, std::function<void(int64_t)> then) {
    // The account is captured by value because the pushes may finish after the caller's reference
    // is gone.
    auto count = [this, leaving, then = std::move(then)] {
        int64_t waiting = 0;
        try {
            // If this throws, leftWaiting_ keeps its earlier value and the callback below still
            // runs, with 0, so a sign-out that waits for it is not held up.
            waiting = database_->pendingChangeCount(leaving);
            leftWaiting_ = waiting > 0 ? std::optional(leaving) : std::nullopt;
        } catch (const std::exception& error) {
            qCWarning(shellLog).noquote() << QStringLiteral("Counting the changes left waiting failed: %1")
                                                 .arg(QString::fromUtf8(error.what()));
        }
        then(waiting);
    };
    // Without a sync pass or with sync off nothing can be pushed, so the changes are counted as
    // they stand.
    if (syncPass_ == nullptr || syncStatus_ == nullptr || !syncStatus_->isEnabled()) {
        count();
        return;
    }
    // With four kinds, next goes from 0 to 3 for the pushes, and at 4 the count runs.
    pushInTurn(*syncPass_,
               std::make_shared<const std::vector<SyncKind>>(
                   std::vector{SyncKind::texts, SyncKind::races, SyncKind::albums, SyncKind::entitlements}),
               0, std::move(count));
}

void KeystrelApp::closeToastOfSentChanges() {
    if (!leftWaiting_) {
        return;
    }
    try {
        // With, say, 2 changes still waiting the toast stays and leftWaiting_ is kept, so a later
        // call counts again.
        if (database_->pendingChangeCount(*leftWaiting_) > 0) {
            return;
        }
    } catch (const std::exception& error) {
        qCWarning(shellLog).noquote() << QStringLiteral("Counting the changes left waiting failed: %1")
                                             .arg(QString::fromUtf8(error.what()));
        return;
    }
    leftWaiting_.reset();
    // The toast may already be gone, for instance when the user closed it, so it is looked up by
    // its key first.
    if (const auto toast = toasts_->findToast(std::string(changesLeftWaitingKey))) {
        toasts_->dismiss(QString::fromStdString(toast->id.text()));
    }
}

std::shared_ptr<NoticesLoading> KeystrelApp::noticesLoader() const {
    if (!session_->isServiceConfigured()) {
        return nullptr;
    }
    return std::make_shared<SessionNotices>(session_);
}

std::optional<std::filesystem::path> KeystrelApp::credentialsFolder() {
    if (underTest_) {
        return std::nullopt;
    }
    // Stands unless a data folder is found; the checks below then replace it with their own
    // reason.
    std::string reason = "there is no home folder";
    if (const auto dataFolder = userDataFolder()) {
        const auto folder = *dataFolder / "Keystrel";
        std::error_code error;
        createPrivateFolders(folder, error);
        // Opening the folder decides whether it is used, not the error from making it. That error
        // only takes precedence as the logged reason when the folder is refused.
        const auto trusted = TrustedFile::open(folder, TrustedFile::Kind::folder);
        if (trusted.isOpen()) {
            return folder;
        }
        reason = error ? folder.string() + ": " + error.message() : trusted.refusal();
    }
    // A file anywhere else could be read, or planted, by another user: the sign-in lives in memory instead.
    qCWarning(shellLog).noquote()
        << QStringLiteral("Keeping the credentials in a file failed: %1").arg(QString::fromStdString(reason));
    Toast toast;
    toast.title = tr("Your sign-in is kept until you quit").toStdString();
    toast.message = tr("Keystrel has no data folder of its own that only you can open, so without a keyring "
                       "it keeps your sign-in only until you quit.")
                        .toStdString();
    static_cast<void>(toasts_->show(toast));
    return std::nullopt;
}

// Needs the preferences, the database, the practice model and the toasts to exist already. The
// callbacks set here also use the achievements, the notices and the sync pass, which must exist
// before the first account change arrives.
void KeystrelApp::buildAccount(const Secrets& secrets) {
    // Stays empty under a test harness and when the settings are invalid; the session is then
    // still made, from an empty configuration.
    std::optional<ServiceConfiguration> service;
    if (!underTest_) {
        try {
            service = serviceConfiguration(secrets);
        } catch (const std::invalid_argument& error) {
            qCCritical(shellLog).noquote() << QStringLiteral("Reading the service settings failed: %1")
                                                  .arg(QString::fromUtf8(error.what()));
        }
    }
    // So that the pictures a service on this machine serves load as the session's requests do.
    if (service && service->certificateAuthorities) {
        ServiceCertificates::trust(QUrl(QString::fromStdString(service->environment.baseURL)),
                                   QFile::decodeName(service->certificateAuthorities->c_str()));
    }
    serverName_ =
        QString::fromStdString(service ? service->environment.name : APIEnvironment::productionName);
    // The token comes from quitting_, so stopping that source reaches the session's requests as
    // well.
    session_ = makeAppSession(service, *preferences_, credentialsFolder(), computerGuestProfile(),
                              APIClient::culture(QLocale().name().toStdString()), quitting_.get_token());
    account_ = new AccountModel(session_, database_->userID(), BackgroundWork{}, false, this);
    // Ranked races are dealt by the service through the session; a copy without a service deals none.
    if (session_->isServiceConfigured()) {
        practice_->setRankedDealer(session_);
    }
    // The order matters: the database switches to the new account before the achievements are
    // granted, and the sync pass hears of the change last. A failed switch is logged and the other
    // steps still run. After a sign-out there is no account, so only the sync pass is told.
    account_->onAccountChanged = [this] {
        // From now on what the user records waits for the new account, even before its first pass, and
        // the achievements are the account's own: what its runs have earned and it lacks is granted now.
        if (const auto& account = account_->account()) {
            try {
                database_->syncAs(account->userId);
            } catch (const std::exception& error) {
                qCWarning(shellLog).noquote()
                    << QStringLiteral("Handing the waiting changes to the new account failed: %1")
                           .arg(QString::fromUtf8(error.what()));
            }
            achievements_->grantNewlyEarned();
        }
        syncPass_->handleAccountChange([this] { notices_->reloadAnnouncementsNow(); });
    };
    account_->pushBeforeSignOut = [this](const Uuid& leaving, std::function<void(int64_t)> then) {
        pushBeforeSignOut(leaving, std::move(then));
    };
    // The key is what lets closeToastOfSentChanges find this toast again.
    account_->onChangesLeftWaiting = [this](const QString& title, const QString& message) {
        Toast toast;
        toast.title = title.toStdString();
        toast.message = message.toStdString();
        toast.key = std::string(changesLeftWaitingKey);
        static_cast<void>(toasts_->show(toast.withDuration(std::nullopt)));
    };
    const auto donationName = secrets_.value(AboutLinks::donationNameKey);
    aboutLinks_ = AboutLinks::configured(
        [&](std::string_view key) { return webAddress(secrets_.value(key), true); },
        donationName ? std::optional(QString::fromStdString(*donationName)) : std::nullopt);
}

} // namespace keystrel
