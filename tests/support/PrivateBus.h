#pragma once

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <sys/prctl.h>
#include <utility>
#include <vector>

namespace keystrel::testing {

// A session bus of the test's own: a dbus-daemon in a temporary folder, with the bus-startable services
// the test gives it ("name" and the command line that starts it). Nothing of the machine's buses is seen.
class PrivateBus {
public:
    struct Service {
        QString name;
        QString command;
    };

    explicit PrivateBus(const std::vector<Service>& services = {}) {
        const QString servicesFolder = folder_.filePath(QStringLiteral("services"));
        QDir().mkpath(servicesFolder);
        for (const auto& service : services) {
            QFile file(servicesFolder + QLatin1Char('/') + service.name + QStringLiteral(".service"));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n")
                               .arg(service.name, service.command)
                               .toUtf8());
            }
        }
        QFile configuration(folder_.filePath(QStringLiteral("bus.conf")));
        if (configuration.open(QIODevice::WriteOnly)) {
            // Plain string pieces: moc, which reads this header for the tests' objects, misreads raw strings.
            const QString text = QStringLiteral("<busconfig>\n"
                                                "  <type>session</type>\n"
                                                "  <listen>unix:dir=%1</listen>\n"
                                                "  <auth>EXTERNAL</auth>\n"
                                                "  <servicedir>%2</servicedir>\n"
                                                "  <policy context=\"default\">\n"
                                                "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                                                "    <allow eavesdrop=\"true\"/>\n"
                                                "    <allow own=\"*\"/>\n"
                                                "  </policy>\n"
                                                "</busconfig>\n");
            configuration.write(text.arg(folder_.path(), servicesFolder).toUtf8());
        }
        configuration.close();
        daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Ends with the test, also where the test keeps it to the end of the process.
        daemon_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                       QStringLiteral("--config-file=") + configuration.fileName()});
        if (daemon_.waitForStarted(10'000) && daemon_.waitForReadyRead(10'000)) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    ~PrivateBus() {
        for (const auto& name : connections_) {
            QDBusConnection::disconnectFromBus(name);
        }
        daemon_.terminate();
        daemon_.waitForFinished(5'000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // The address, empty when the bus did not start.
    [[nodiscard]] const QString& address() const { return address_; }

    // A connection to the bus under `name`, for a test's own service or client.
    QDBusConnection connect(const QString& name) {
        connections_.push_back(name);
        return QDBusConnection::connectToBus(address_, name);
    }

    // Makes the bus this process's session bus; before the first use of the session bus only.
    void becomeTheSessionBus() const { qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8()); }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    std::vector<QString> connections_;
};

} // namespace keystrel::testing
