#include "AppUpdater.h"

#include "app/shell/links/WebAddresses.h"
#include "app/shell/model/AppVersion.h"
#include "app/shell/model/ReleaseFeed.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

Q_LOGGING_CATEGORY(updatesLog, "updates")

namespace keystrel {

std::optional<QUrl> AppUpdater::feedAddress(const std::optional<std::string>& configured) {
    return webAddress(configured, true);
}

AppUpdater::AppUpdater(QUrl feed, QString currentVersion, Limits limits, QObject* parent)
    : QObject(parent), m_feed(std::move(feed)), m_currentVersion(std::move(currentVersion)),
      m_limits(limits) {}

bool AppUpdater::isAllowed(const QUrl& url) const {
    if (isWebURL(url, true)) {
        return true;
    }
    return m_limits.allowLoopbackHttp && url.scheme() == QLatin1String("http") &&
           QHostAddress(url.host()).isLoopback();
}

void AppUpdater::checkForUpdates() {
    if (m_reply) {
        return;
    }
    if (!isAllowed(m_feed)) {
        fail(tr("The release information is not served over a secure connection."));
        return;
    }
    if (m_network == nullptr) {
        m_network = new QNetworkAccessManager(this);
    }
    m_state = QStringLiteral("checking");
    m_failure.clear();
    emit changed();
    QNetworkRequest request(m_feed);
    request.setTransferTimeout(static_cast<int>(m_limits.timeout.count()));
    QSslConfiguration tls = request.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    // The feed may move, but never to a less safe address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Accept", "application/json");
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, [this, reply = m_reply.data()] {
        if (reply->bytesAvailable() > m_limits.maxBytes) {
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply.data()] { finish(reply); });
}

void AppUpdater::finish(QNetworkReply* reply) {
    reply->deleteLater();
    m_reply.clear();
    if (reply->property("tooLarge").toBool()) {
        qCWarning(updatesLog).noquote()
            << QStringLiteral("Checking for updates failed: the release information is "
                              "larger than %1 KiB")
                   .arg(m_limits.maxBytes / 1024);
        fail(tr("The release information is larger than expected."));
        return;
    }
    if (!isAllowed(reply->url())) {
        fail(tr("The release information is not served over a secure connection."));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(updatesLog).noquote()
            << QStringLiteral("Checking for updates failed: %1").arg(reply->errorString());
        fail(reply->error() == QNetworkReply::OperationCanceledError
                 ? tr("The update server did not answer in time.")
                 : tr("The update server could not be reached: %1").arg(reply->errorString()));
        return;
    }
    const QByteArray body = reply->readAll();
    try {
        const ReleaseFeed feed = ReleaseFeed::decode(std::string_view(body.constData(), body.size()));
        const QUrl page(QString::fromStdString(feed.downloadPage), QUrl::StrictMode);
        if (!isAllowed(page)) {
            fail(tr("The release information names no secure download page."));
            return;
        }
        const auto newer = isNewerVersion(feed.version, m_currentVersion.toStdString());
        m_latestVersion = QString::fromStdString(feed.version);
        m_downloadPage = page;
        m_state = newer.value_or(false) ? QStringLiteral("available") : QStringLiteral("upToDate");
        emit changed();
    } catch (const std::exception& error) {
        qCWarning(updatesLog).noquote()
            << QStringLiteral("Checking for updates failed: %1").arg(QString::fromUtf8(error.what()));
        fail(tr("The release information could not be read."));
    }
}

void AppUpdater::fail(const QString& failure) {
    m_state = QStringLiteral("failed");
    m_failure = failure;
    emit changed();
}

void AppUpdater::openDownloadPage() const {
    if (m_state == QLatin1String("available") && isAllowed(m_downloadPage)) {
        QDesktopServices::openUrl(m_downloadPage);
    }
}

} // namespace keystrel
