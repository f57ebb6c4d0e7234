#pragma once

#include <QObject>
#include <QSettings>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The application's settings that the kit reads so far. Kept in the standard settings store under
// the keys the rest of the application uses ("settings.animations").
class AppSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool animationsEnabled READ animationsEnabled WRITE setAnimationsEnabled NOTIFY
                   animationsEnabledChanged)

public:
    static AppSettings* create(QQmlEngine* engine, QJSEngine* script);

    explicit AppSettings(QObject* parent = nullptr);

    // True when the key is missing or holds no Boolean.
    [[nodiscard]] bool animationsEnabled() const;
    void setAnimationsEnabled(bool enabled);

    // A stored value read as a Boolean; `fallback` when it is none.
    [[nodiscard]] static bool boolValue(const QVariant& stored, bool fallback);

signals:
    void animationsEnabledChanged();

private:
    QSettings m_settings;
};

} // namespace keystrel
