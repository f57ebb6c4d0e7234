#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace keystrel {

// "Check for Updates…": reads the release feed (a small JSON file over https) and tells whether a newer
// release exists and where to download it. Keystrel installs nothing itself; the download page opens in the
// browser. Without a feed there is no updater and no menu item.
class AppUpdater : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")

    // "idle", "checking", "upToDate", "available" or "failed".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY changed)
    Q_PROPERTY(QUrl downloadPage READ downloadPage NOTIFY changed)
    // Why the last check failed, as a sentence for the user.
    Q_PROPERTY(QString failure READ failure NOTIFY changed)

public:
    struct Limits {
        qint64 maxBytes = 64 * 1024;
        std::chrono::milliseconds timeout{10'000};
        // Plain http is refused except to a loopback host when this is set (the tests' own server).
        bool allowLoopbackHttp = false;
    };

    // The feed must be an https address with a host; none otherwise.
    [[nodiscard]] static std::optional<QUrl> feedAddress(const std::optional<std::string>& configured);

    AppUpdater(QUrl feed, QString currentVersion, Limits limits, QObject* parent = nullptr);
    AppUpdater(QUrl feed, QString currentVersion, QObject* parent = nullptr)
        : AppUpdater(std::move(feed), std::move(currentVersion), Limits{}, parent) {}

    [[nodiscard]] QString state() const { return state_; }
    [[nodiscard]] QString currentVersion() const { return currentVersion_; }
    [[nodiscard]] QString latestVersion() const { return latestVersion_; }
    [[nodiscard]] QUrl downloadPage() const { return downloadPage_; }
    [[nodiscard]] QString failure() const { return failure_; }

    // Starts a check; one that is already running goes on.
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void openDownloadPage() const;

signals:
    void changed();

private:
    void finish(QNetworkReply* reply);
    void fail(const QString& failure);
    [[nodiscard]] bool isAllowed(const QUrl& url) const;

    QUrl feed_;
    QString currentVersion_;
    Limits limits_;
    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QString state_ = QStringLiteral("idle");
    QString latestVersion_;
    QUrl downloadPage_;
    QString failure_;
};

} // namespace keystrel
