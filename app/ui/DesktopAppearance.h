#pragma once

#include <QObject>
#include <QVariant>

class QDBusVariant;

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

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void apply(const QString& group, const QString& key, const QVariant& value);
    void read(const QString& group, const QString& key);

    Appearance* m_target;
};

} // namespace keystrel
