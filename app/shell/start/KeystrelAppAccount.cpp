#include "KeystrelApp.h"
#include "app/account/session/AccountModel.h"
#include "app/account/session/AppSession.h"
#include "app/notices/session/NoticesModel.h"
#include "app/practice/session/PracticeModel.h"
#include "app/settings/about/AboutLinks.h"
#include "app/support/WebAddresses.h"
#include "core/UserFolders.h"
#include "data/AppDatabase.h"

#include <QDir>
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
    std::shared_ptr<AuthSession> session_;
};

} // namespace

std::shared_ptr<NoticesLoading> KeystrelApp::noticesLoader() const {
    if (!m_session->isServiceConfigured()) {
        return nullptr;
    }
    return std::make_shared<SessionNotices>(m_session);
}

void KeystrelApp::buildAccount(const Secrets& secrets) {
    std::optional<ServiceConfiguration> service;
    if (!m_underTest) {
        try {
            service = serviceConfiguration(secrets);
        } catch (const std::invalid_argument& error) {
            qCCritical(shellLog).noquote() << QStringLiteral("Reading the service settings failed: %1")
                                                  .arg(QString::fromUtf8(error.what()));
        }
    }
    if (service) {
        trustServiceCertificates(*service);
    }
    m_serverName =
        QString::fromStdString(service ? service->environment.name : APIEnvironment::productionName);
    const auto dataFolder = userDataFolder();
    const std::filesystem::path folder =
        dataFolder ? *dataFolder / "Keystrel" : std::filesystem::path(QDir::tempPath().toStdString());
    m_session = makeAppSession(service, *m_preferences, folder, computerGuestProfile(),
                               APIClient::culture(QLocale().name().toStdString()));
    m_account = new AccountModel(m_session, m_database->userID(), BackgroundWork{}, false, this);
    // Ranked races are dealt by the service through the session; a copy without a service deals none.
    if (m_session->isServiceConfigured()) {
        m_practice->setRankedDealer(m_session);
    }
    m_account->onAccountChanged = [this] {
        m_syncPass->handleAccountChange([this] { m_notices->reloadAnnouncementsNow(); });
    };
    const auto donationName = m_secrets.value(AboutLinks::donationNameKey);
    m_aboutLinks = AboutLinks::configured(
                       [&](std::string_view key) { return webAddress(m_secrets.value(key), true); },
                       donationName ? std::optional(QString::fromStdString(*donationName)) : std::nullopt)
                       .map();
}

} // namespace keystrel
