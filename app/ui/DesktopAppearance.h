#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QVariant>
#include <optional>

namespace keystrel {

class Appearance;

// Follows the desktop's colour scheme, contrast and animation preferences through the freedesktop
// settings portal. Without a session bus or portal everything stays as it is (light, no high contrast,
// motion on), falling back to the application palette's lightness for dark mode.
class DesktopAppearance : public QObject {
    Q_OBJECT

public:
    explicit DesktopAppearance(Appearance* target, QObject* parent = nullptr);

    void start();

    // Light or dark whatever the desktop says, or none to follow the desktop again: the user's theme.
    void setForcedDark(std::optional<bool> dark);

private slots:
    // The whole signal as its message: the bus connects a slot of this form whatever the value's type, where
    // one taking the value as QDBusVariant was refused.
    void settingChanged(const QDBusMessage& change);

private:
    void apply(const QString& group, const QString& key, const QVariant& value);
    void read(const QString& group, const QString& key);

    void showDark();

    Appearance* target_;
    bool desktopDark_ = false;
    std::optional<bool> forcedDark_;
};

} // namespace keystrel
