/*
 * Checks that the application's appearance follows the desktop's settings while it runs. A fake
 * settings portal on a private bus stores values, answers reads and sends change signals;
 * `DesktopAppearance` listens there and updates the shared `Appearance`. The private bus must
 * become the session bus before the application and the listener are created, or they could
 * connect to the user's real desktop. As signals arrive through the event loop, the test runs it
 * after a change before looking at the result.
 */
#include "app/ui/Appearance.h"
#include "app/ui/DesktopAppearance.h"
#include "support/PrivateBus.h"
#include "support/QtTestApplication.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <map>

namespace keystrel {
namespace {

using namespace std::chrono_literals;

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");

// The desktop's settings portal, on a connection of its own to the test's bus: it answers Read from its
// settings and announces each change as the real portal does.
class SettingsPortal final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit SettingsPortal(QDBusConnection connection) : connection_(std::move(connection)) {
        // The object is registered before the name, so whoever sees the name on the bus finds an
        // object that answers.
        connection_.registerObject(portalPath, this, QDBusConnection::ExportAllSlots);
        registered = connection_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    void change(const QString& group, const QString& key, const QVariant& value) {
        // Stored before the signal goes out, so a listener that reads the setting in response gets
        // the new value.
        settings_[{group, key}] = value;
        auto signal =
            QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        connection_.send(signal);
    }

    bool registered = false;

public slots:
    // Version 1 of the portal wraps the value in a second variant.
    QDBusVariant Read(const QString& group, const QString& key) {
        // A setting that was never changed reads as 0, which for the colour scheme means no
        // preference.
        const auto found = settings_.find({group, key});
        return QDBusVariant(
            QVariant::fromValue(QDBusVariant(found == settings_.end() ? QVariant(uint{0}) : found->second)));
    }

private:
    QDBusConnection connection_;
    std::map<std::pair<QString, QString>, QVariant> settings_;
};

TEST(DesktopAppearance, FollowsTheDesktopsChangesWhileRunningUnlessTheThemeIsForced) {
    testing::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    bus.becomeTheSessionBus();
    testing::ensureApplication<QGuiApplication>();
    // The portal has a connection of its own, so its signals cross the bus as they would from
    // another process.
    SettingsPortal portal(bus.connect(QStringLiteral("portal")));
    ASSERT_TRUE(portal.registered);

    Appearance* appearance = Appearance::instance();
    appearance->setDark(false);
    DesktopAppearance desktop(appearance);
    desktop.start();
    // Gives the first reads time to arrive; with no preference set, the appearance stays light.
    testing::runEventsFor(200ms);
    EXPECT_FALSE(appearance->isDark());

    // For the colour scheme 1 asks for dark and 2 for light.
    portal.change(appearanceGroup, QStringLiteral("color-scheme"), uint{1});
    ASSERT_TRUE(testing::runEventsUntil([&] { return appearance->isDark(); }, 3s))
        << "a live change was missed";
    portal.change(appearanceGroup, QStringLiteral("contrast"), uint{1});
    EXPECT_TRUE(testing::runEventsUntil([&] { return appearance->isHighContrast(); }, 3s));
    // The meaning is reversed here: animations switched off turn reduced motion on.
    portal.change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), false);
    EXPECT_TRUE(testing::runEventsUntil([&] { return appearance->reduceMotion(); }, 3s));

    desktop.setForcedDark(false);
    // Ends on dark, the opposite of the forced theme, so a signal that got through would show.
    portal.change(appearanceGroup, QStringLiteral("color-scheme"), uint{2});
    portal.change(appearanceGroup, QStringLiteral("color-scheme"), uint{1});
    // Nothing is expected to change, so there is no condition to wait for, only a fixed time in
    // which the signals can arrive.
    testing::runEventsFor(300ms);
    EXPECT_FALSE(appearance->isDark());
    desktop.setForcedDark(std::nullopt);
    // Lifting the force brings back the desktop's latest choice, 1, at once and without another
    // signal.
    EXPECT_TRUE(appearance->isDark());
    portal.change(appearanceGroup, QStringLiteral("color-scheme"), uint{2});
    EXPECT_TRUE(testing::runEventsUntil([&] { return !appearance->isDark(); }, 3s));
}

} // namespace
} // namespace keystrel

#include "DesktopAppearanceTests.moc"
