#pragma once

#include "app/settings/model/AppTheme.h"
#include "core/Preferences.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace keystrel {

// What the settings ask of the daily reminder: withdraw it when reminders are switched off, and plan it again
// when they are switched on. Either may be missing.
struct ReminderControl {
    std::function<void()> cancel;
    std::function<void()> reschedule;
};

// The application-wide preferences that are not about practice. Each takes effect the moment it is
// assigned, and its effects run on every assignment, changed or not: the value is written, the theme
// applied, the unsent telemetry discarded when usage data is switched off, the reminder withdrawn when
// reminders are switched off and planned again when they are switched on.
class AppSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")

    // "system", "light" or "dark".
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(bool animationsEnabled READ animationsEnabled WRITE setAnimationsEnabled NOTIFY
                   animationsEnabledChanged)
    Q_PROPERTY(bool shareUsageData READ shareUsageData WRITE setShareUsageData NOTIFY shareUsageDataChanged)
    Q_PROPERTY(
        bool remindersEnabled READ remindersEnabled WRITE setRemindersEnabled NOTIFY remindersEnabledChanged)
    Q_PROPERTY(QString shortVersion READ shortVersion CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(bool isPreRelease READ isPreRelease CONSTANT)

public:
    static constexpr std::string_view themeKey = "settings.theme";
    static constexpr std::string_view animationsKey = "settings.animations";
    static constexpr std::string_view shareUsageDataKey = "settings.shareUsageData";
    static constexpr std::string_view remindersKey = "settings.reminders";

    using ThemeApplying = std::function<void(AppTheme)>;

    // Reads the four values; writes nothing and applies nothing yet.
    AppSettings(Preferences& preferences, ReminderControl reminders, ThemeApplying applyTheme,
                QObject* parent = nullptr);

    [[nodiscard]] QString theme() const;
    [[nodiscard]] AppTheme appTheme() const noexcept { return theme_; }
    void setTheme(const QString& rawValue);
    void setTheme(AppTheme theme);
    [[nodiscard]] bool animationsEnabled() const noexcept { return animationsEnabled_; }
    void setAnimationsEnabled(bool enabled);
    [[nodiscard]] bool shareUsageData() const noexcept { return shareUsageData_; }
    void setShareUsageData(bool share);
    [[nodiscard]] bool remindersEnabled() const noexcept { return remindersEnabled_; }
    void setRemindersEnabled(bool enabled);

    void applyTheme() const;

    // True when the stored value is missing or no Boolean; the reminder scheduler reads it too.
    [[nodiscard]] static bool readRemindersEnabled(const Preferences& preferences);

    // This build's version ("0.1.0") and build label, each empty when the build did not name one.
    [[nodiscard]] static QString shortVersion();
    [[nodiscard]] static QString buildVersion();
    [[nodiscard]] static bool isPreRelease();
    // "Version 0.1.0 (42)" for this build: the version and the build's label, or the version alone for a
    // build without a label ("Version 0.1.0"); an en dash stands for a version the build did not name.
    [[nodiscard]] static QString versionText();
    [[nodiscard]] static QString versionText(const QString& shortVersion, const QString& buildVersion);

signals:
    void themeChanged();
    void animationsEnabledChanged();
    void shareUsageDataChanged();
    void remindersEnabledChanged();

private:
    Preferences& preferences_;
    ReminderControl reminders_;
    ThemeApplying applyTheme_;
    AppTheme theme_;
    bool animationsEnabled_;
    bool shareUsageData_;
    bool remindersEnabled_;
};

} // namespace keystrel
