/*
 * Keeps an `Appearance` in step with the desktop. `start` first guesses dark mode from the
 * palette, then subscribes to the settings portal and asks for the current values without
 * blocking. Replies and later change signals meet in `apply`, which picks the setter by group and
 * key. Dark mode takes one more step through `showDark`, where the user's forced theme outranks
 * the desktop's.
 */
#include "DesktopAppearance.h"

#include "Appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace keystrel {
namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString gnomeInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeA11yGroup = QStringLiteral("org.gnome.desktop.a11y.interface");

// The portal wraps values in one or two variants depending on its version.
QVariant unwrap(QVariant value) {
    // Peels until a plain value is left, so replies and signals may arrive with different depths
    // of wrapping.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

} // namespace

DesktopAppearance::DesktopAppearance(Appearance* target, QObject* parent)
    : QObject(parent), target_(target) {}

void DesktopAppearance::start() {
    const QPalette palette = QGuiApplication::palette();
    // A window background darker than its text means a dark theme, for example lightness 40
    // against 230.
    desktopDark_ =
        palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    // Done before the bus is tried, so the palette's answer stands when there is no session bus.
    showDark();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // Subscribing before reading means that a change made while the reads are under way is still
    // heard.
    bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QDBusMessage)));
    read(appearanceGroup, QStringLiteral("color-scheme"));
    read(appearanceGroup, QStringLiteral("contrast"));
    read(gnomeA11yGroup, QStringLiteral("high-contrast"));
    read(gnomeInterfaceGroup, QStringLiteral("enable-animations"));
}

void DesktopAppearance::setForcedDark(std::optional<bool> dark) {
    // `desktopDark_` is left alone, so passing none brings back the desktop's latest wish at once.
    forcedDark_ = dark;
    showDark();
}

void DesktopAppearance::showDark() {
    target_->setDark(forcedDark_.value_or(desktopDark_));
}

void DesktopAppearance::read(const QString& group, const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, group, key](QDBusPendingCallWatcher* done) {
                const QDBusPendingReply<QDBusVariant> reply = *done;
                // An error, such as a key this desktop does not have, leaves the setting as it
                // was.
                if (!reply.isError()) {
                    apply(group, key, reply.value().variant());
                }
                // The watcher is still emitting its signal here, so it may not be deleted
                // directly.
                done->deleteLater();
            });
}

void DesktopAppearance::settingChanged(const QDBusMessage& change) {
    const QVariantList arguments = change.arguments();
    // The portal's signal carries a group, a key and a value; a message of another shape is
    // ignored.
    if (arguments.size() != 3) {
        return;
    }
    apply(arguments.at(0).toString(), arguments.at(1).toString(), arguments.at(2));
}

void DesktopAppearance::apply(const QString& group, const QString& key, const QVariant& wrapped) {
    const QVariant value = unwrap(wrapped);
    // Recorded even while a theme is forced; `showDark` then keeps showing the forced one.
    if (group == appearanceGroup && key == QLatin1String("color-scheme")) {
        // 1 prefers dark, 2 prefers light, 0 states no preference (light).
        desktopDark_ = value.toUInt() == 1;
        showDark();
    } else if (group == appearanceGroup && key == QLatin1String("contrast")) {
        target_->setHighContrast(value.toUInt() == 1);
    } else if (group == gnomeA11yGroup && key == QLatin1String("high-contrast")) {
        target_->setHighContrast(value.toBool());
    } else if (group == gnomeInterfaceGroup && key == QLatin1String("enable-animations")) {
        // The desktop says whether animations are on, the target whether motion is reduced, hence
        // the negation.
        target_->setReduceMotion(!value.toBool());
    }
}

} // namespace keystrel
