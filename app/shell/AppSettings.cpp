/*
 * Reads and writes the animation switch straight from the settings store. No copy is kept, so each
 * read sees the stored value and falls back to true when it is unusable.
 */
#include "AppSettings.h"

#include <QQmlEngine>

namespace keystrel {
namespace {

const QString animationsKey = QStringLiteral("settings.animations");

} // namespace

AppSettings::AppSettings(QObject* parent) : QObject(parent) {}

AppSettings* AppSettings::create(QQmlEngine* engine, QJSEngine*) {
    return new AppSettings(engine);
}

// Words must match exactly: "TRUE" or the number 1 yields the fallback.
bool AppSettings::boolValue(const QVariant& stored, bool fallback) {
    if (stored.typeId() == QMetaType::Bool) {
        return stored.toBool();
    }
    // The settings file keeps Booleans as the words true and false.
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
    }
    return fallback;
}

bool AppSettings::animationsEnabled() const {
    return boolValue(m_settings.value(animationsKey), true);
}

void AppSettings::setAnimationsEnabled(bool enabled) {
    // The key must exist too: with nothing stored, setting true matches the fallback but is still
    // written and signalled.
    if (enabled == animationsEnabled() && m_settings.contains(animationsKey)) {
        return;
    }
    m_settings.setValue(animationsKey, enabled);
    emit animationsEnabledChanged();
}

} // namespace keystrel
