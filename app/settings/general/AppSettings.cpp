/*
 * Keeps the application-wide settings in memory, backed by the preferences store, and carries out
 * their side effects. The constructor loads the values, so applyTheme has to be called separately
 * for the stored theme to take effect at start. Each setter compares with the old value first,
 * then updates the member, writes the store, runs its effect and signals last, so a listener finds
 * the new value both here and in the store. The change signals, and the theme's telemetry event,
 * are sent only for a real change.
 */
#include "AppSettings.h"

#include "app/settings/model/AppVersion.h"
#include "telemetry/Telemetry.h"

namespace keystrel {

// The preferences are held by reference and must outlive this object. A missing or unusable
// Boolean counts as true.
AppSettings::AppSettings(Preferences& preferences, ReminderControl reminders, ThemeApplying applyTheme,
                         QObject* parent)
    : QObject(parent), preferences_(preferences), reminders_(std::move(reminders)),
      applyTheme_(std::move(applyTheme)), theme_(appThemeNamed(preferences.stringValue(themeKey))),
      animationsEnabled_(preferences.boolValue(animationsKey).value_or(true)),
      shareUsageData_(preferences.boolValue(shareUsageDataKey).value_or(true)),
      remindersEnabled_(readRemindersEnabled(preferences)) {}

QString AppSettings::theme() const {
    return QString::fromUtf8(rawValue(theme_));
}

void AppSettings::setTheme(const QString& raw) {
    setTheme(appThemeNamed(raw.toStdString()));
}

void AppSettings::setTheme(AppTheme theme) {
    // Must be worked out before the member is overwritten; afterwards the two would be equal and
    // no change would be reported.
    const bool changed = theme != theme_;
    theme_ = theme;
    if (changed) {
        Telemetry::shared()->track(TelemetryEnvelope::EventKind{"ThemeChanged", {}},
                                   {{"Theme", std::string(rawValue(theme))}});
    }
    preferences_.setValue(themeKey, std::string(rawValue(theme)));
    applyTheme();
    if (changed) {
        emit themeChanged();
    }
}

void AppSettings::setAnimationsEnabled(bool enabled) {
    const bool changed = enabled != animationsEnabled_;
    animationsEnabled_ = enabled;
    preferences_.setValue(animationsKey, enabled);
    if (changed) {
        emit animationsEnabledChanged();
    }
}

void AppSettings::setShareUsageData(bool share) {
    const bool changed = share != shareUsageData_;
    shareUsageData_ = share;
    preferences_.setValue(shareUsageDataKey, share);
    if (!share) {
        // Runs on each switch-off, even a repeated one, so events still waiting are dropped rather
        // than sent.
        Telemetry::shared()->discardPending();
    }
    if (changed) {
        emit shareUsageDataChanged();
    }
}

void AppSettings::setRemindersEnabled(bool enabled) {
    const bool changed = enabled != remindersEnabled_;
    remindersEnabled_ = enabled;
    preferences_.setValue(remindersKey, enabled);
    // Switching reminders on plans the next one at once; it would otherwise wait for the next finished run.
    const auto& effect = enabled ? reminders_.reschedule : reminders_.cancel;
    // Calling an empty std::function throws, and either callback may be unset.
    if (effect) {
        effect();
    }
    if (changed) {
        emit remindersEnabledChanged();
    }
}

void AppSettings::applyTheme() const {
    if (applyTheme_) {
        applyTheme_(theme_);
    }
}

// Static, so the constructor can call it while initialising members and others can ask without an
// AppSettings object.
bool AppSettings::readRemindersEnabled(const Preferences& preferences) {
    return preferences.boolValue(remindersKey).value_or(true);
}

QString AppSettings::shortVersion() {
    return QStringLiteral(KEYSTREL_SHORT_VERSION);
}

QString AppSettings::buildVersion() {
    return QStringLiteral(KEYSTREL_BUILD_VERSION);
}

bool AppSettings::isPreRelease() {
    // Qualified to reach the free function, which the member of the same name hides.
    return keystrel::isPreRelease(KEYSTREL_SHORT_VERSION);
}

QString AppSettings::versionText() {
    return versionText(shortVersion(), buildVersion());
}

// A build without a label of its own, as one from source usually is, names its version alone: an empty
// pair of brackets would read as a fault.
QString AppSettings::versionText(const QString& shortVersion, const QString& buildVersion) {
    const QString version = shortVersion.isEmpty() ? QStringLiteral("\u2013") : shortVersion;
    // The two-argument arg fills both places in one pass, so a percent sequence inside the version
    // is not replaced by the build label. With both texts empty the result is "Version" and the
    // dash.
    return buildVersion.isEmpty() ? tr("Version %1").arg(version)
                                  : tr("Version %1 (%2)").arg(version, buildVersion);
}

} // namespace keystrel
