/*
 * Fetches the release feed and turns the answer into a state that QML can show. A check moves to
 * "checking", and the finished reply leads to "available", "upToDate" or "failed"; changed is
 * emitted after the fields are set. One reply at a time is held, and it marks a check as running.
 * The address rule is applied to the feed, to the address that finally answered and to the
 * download page, before the page is stored and again before it is opened.
 */
#include "AppUpdater.h"

#include "app/settings/model/AppVersion.h"
#include "app/shell/model/ReleaseFeed.h"
#include "app/support/ServiceCertificates.h"
#include "app/support/WebAddresses.h"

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
    : QObject(parent), feed_(std::move(feed)), currentVersion_(std::move(currentVersion)), limits_(limits) {}

bool AppUpdater::isAllowed(const QUrl& url) const {
    if (isWebURL(url, true)) {
        return true;
    }
    // The host must be a loopback address written as numbers; the name localhost does not parse as
    // one and is refused.
    return limits_.allowLoopbackHttp && url.scheme() == QLatin1String("http") &&
           QHostAddress(url.host()).isLoopback();
}

void AppUpdater::checkForUpdates() {
    if (reply_) {
        return;
    }
    if (!isAllowed(feed_)) {
        fail(tr("The release information is not served over a secure connection."));
        return;
    }
    if (network_ == nullptr) {
        network_ = new QNetworkAccessManager(this);
    }
    state_ = QStringLiteral("checking");
    failure_.clear();
    emit changed();
    QNetworkRequest request(feed_);
    // A transfer that stalls for this long is aborted by Qt and ends as OperationCanceledError.
    request.setTransferTimeout(static_cast<int>(limits_.timeout.count()));
    QSslConfiguration tls = request.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(ServiceCertificates::forRequest(feed_, tls));
    // The feed may move, but never to a less safe address; a feed on the service of this machine, whose
    // authorities a redirect would carry along, does not move.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         ServiceCertificates::isTrustedFor(feed_)
                             ? QNetworkRequest::ManualRedirectPolicy
                             : QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Accept", "application/json");
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, [this, reply = reply_.data()] {
        // Nothing reads the reply before it finishes, so this is the whole body so far. With the
        // default limit 65536 bytes pass and 65537 do not.
        if (reply->bytesAvailable() > limits_.maxBytes) {
            // Set before the abort, which emits finished and so runs finish at once. An abort
            // gives the same error code as a timeout, and this mark tells them apart.
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    });
    connect(reply_, &QNetworkReply::finished, this, [this, reply = reply_.data()] { finish(reply); });
}

void AppUpdater::finish(QNetworkReply* reply) {
    reply->deleteLater();
    // Cleared before any signal goes out, so a slot on changed can already start the next check.
    reply_.clear();
    if (reply->property("tooLarge").toBool()) {
        qCWarning(updatesLog).noquote()
            << QStringLiteral("Checking for updates failed: the release information is "
                              "larger than %1 KiB")
                   .arg(limits_.maxBytes / 1024);
        fail(tr("The release information is larger than expected."));
        return;
    }
    // After redirects this is the last address, not the one first asked for.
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
        // The view points into body, which has to outlive the decoding.
        const ReleaseFeed feed = ReleaseFeed::decode(std::string_view(body.constData(), body.size()));
        const QUrl page(QString::fromStdString(feed.downloadPage), QUrl::StrictMode);
        // Checked before anything is stored, so a refused page leaves the version and page of an
        // earlier check as they were.
        if (!isAllowed(page)) {
            fail(tr("The release information names no secure download page."));
            return;
        }
        const auto newer = isNewerVersion(feed.version, currentVersion_.toStdString());
        latestVersion_ = QString::fromStdString(feed.version);
        downloadPage_ = page;
        // When the comparison gives no answer, the release counts as not newer.
        state_ = newer.value_or(false) ? QStringLiteral("available") : QStringLiteral("upToDate");
        emit changed();
    } catch (const std::exception& error) {
        qCWarning(updatesLog).noquote()
            << QStringLiteral("Checking for updates failed: %1").arg(QString::fromUtf8(error.what()));
        fail(tr("The release information could not be read."));
    }
}

// Leaves the latest version and the download page untouched; they may still come from an earlier
// check.
void AppUpdater::fail(const QString& failure) {
    state_ = QStringLiteral("failed");
    failure_ = failure;
    emit changed();
}

void AppUpdater::openDownloadPage() const {
    // The stored page can outlast its check, so the state decides: during a new check or after a
    // failed one nothing opens.
    if (state_ == QLatin1String("available") && isAllowed(downloadPage_)) {
        QDesktopServices::openUrl(downloadPage_);
    }
}

} // namespace keystrel
