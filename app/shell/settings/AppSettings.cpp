/*
 * Keeps the user's settings in memory, loaded once from the preferences, and writes each change
 * back. Setters update the member, store it, run the side effect (theme, telemetry or reminders)
 * and signal last, so listeners find the work done. Storing and side effects also happen for an
 * unchanged value; signals do not.
 */
#include "AppSettings.h"

#include "app/shell/model/AppVersion.h"
#include "telemetry/Telemetry.h"

namespace keystrel {

// Missing switches count as on. The saved theme is not applied here; that takes a call to
// applyTheme().
AppSettings::AppSettings(Preferences& preferences, ReminderControl reminders, ThemeApplying applyTheme,
                         QObject* parent)
    : QObject(parent), m_preferences(preferences), m_reminders(std::move(reminders)),
      m_applyTheme(std::move(applyTheme)), m_theme(appThemeNamed(preferences.stringValue(themeKey))),
      m_animationsEnabled(preferences.boolValue(animationsKey).value_or(true)),
      m_shareUsageData(preferences.boolValue(shareUsageDataKey).value_or(true)),
      m_remindersEnabled(readRemindersEnabled(preferences)) {}

QString AppSettings::theme() const {
    return QString::fromUtf8(rawValue(m_theme));
}

void AppSettings::setTheme(const QString& raw) {
    setTheme(appThemeNamed(raw.toStdString()));
}

void AppSettings::setTheme(AppTheme theme) {
    const bool changed = theme != m_theme;
    m_theme = theme;
    // The event is tracked only for a real change, while the theme below is stored and applied
    // every time.
    if (changed) {
        Telemetry::shared()->track(TelemetryEnvelope::EventKind{"ThemeChanged", {}},
                                   {{"Theme", std::string(rawValue(theme))}});
    }
    m_preferences.setValue(themeKey, std::string(rawValue(theme)));
    applyTheme();
    if (changed) {
        emit themeChanged();
    }
}

void AppSettings::setAnimationsEnabled(bool enabled) {
    const bool changed = enabled != m_animationsEnabled;
    m_animationsEnabled = enabled;
    m_preferences.setValue(animationsKey, enabled);
    if (changed) {
        emit animationsEnabledChanged();
    }
}

void AppSettings::setShareUsageData(bool share) {
    const bool changed = share != m_shareUsageData;
    m_shareUsageData = share;
    m_preferences.setValue(shareUsageDataKey, share);
    // Switching sharing off drops events still waiting, even when it was off already.
    if (!share) {
        Telemetry::shared()->discardPending();
    }
    if (changed) {
        emit shareUsageDataChanged();
    }
}

void AppSettings::setRemindersEnabled(bool enabled) {
    const bool changed = enabled != m_remindersEnabled;
    m_remindersEnabled = enabled;
    m_preferences.setValue(remindersKey, enabled);
    // Switching reminders on plans the next one at once; it would otherwise wait for the next finished run.
    const auto& effect = enabled ? m_reminders.reschedule : m_reminders.cancel;
    if (effect) {
        effect();
    }
    if (changed) {
        emit remindersEnabledChanged();
    }
}

void AppSettings::applyTheme() const {
    if (m_applyTheme) {
        m_applyTheme(m_theme);
    }
}

// Static, so the switch can be read from preferences without an AppSettings object; the
// constructor uses the same default.
bool AppSettings::readRemindersEnabled(const Preferences& preferences) {
    return preferences.boolValue(remindersKey).value_or(true);
}

QString AppSettings::shortVersion() {
    // QStringLiteral needs the macro to expand to a string literal.
    return QStringLiteral(KEYSTREL_SHORT_VERSION);
}

QString AppSettings::buildVersion() {
    return QStringLiteral(KEYSTREL_BUILD_VERSION);
}

bool AppSettings::isPreRelease() {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument.
    return keystrel::isPreRelease(KEYSTREL_SHORT_VERSION);
}

QString AppSettings::versionText() {
    const QString missing = QStringLiteral("\u2013");
    const QString version = shortVersion();
    const QString build = buildVersion();
    // Both values go into one arg() call, so a percent sign in the version is not taken for a
    // placeholder. With version "1.2.0" and an empty build the text is "Version 1.2.0 (–)".
    return tr("Version %1 (%2)")
        .arg(version.isEmpty() ? missing : version, build.isEmpty() ? missing : build);
}

} // namespace keystrel
