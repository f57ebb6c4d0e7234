#pragma once

#include "app/settings/about/AboutLinks.h"
#include "core/Preferences.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <vector>

namespace keystrel {

class AppSettings;
class InterfaceLanguageSetting;
class NotificationAccess;

// The settings views' models for the Quick Tests: real application settings and a real interface language
// setting, each over preferences of its own, notification access that answers as the test says and counts
// what it was asked, and about links configured as the test lists them.
class SettingsFixtures : public QObject {
    Q_OBJECT
    // What every notification query answers from now on.
    Q_PROPERTY(bool notificationsAuthorized MEMBER notificationsAuthorized_)

public:
    explicit SettingsFixtures(QObject* parent = nullptr);
    ~SettingsFixtures() override;

    // Nothing stored yet, no reminder to withdraw or plan, no theme applied.
    Q_INVOKABLE keystrel::AppSettings* appSettings();
    // A setting stored and launched in English, over preferences of its own.
    Q_INVOKABLE keystrel::InterfaceLanguageSetting* interfaceLanguage();
    // How many times any setting made here asked to relaunch.
    Q_INVOKABLE [[nodiscard]] int relaunches() const { return relaunches_; }
    // `canOpenSettings` says whether it knows a notification settings program, `remindsWhileClosed` whether
    // a user service manager keeps the reminder's timer.
    Q_INVOKABLE keystrel::NotificationAccess* notifications(bool canOpenSettings,
                                                            bool remindsWhileClosed = true);
    // How many queries and openings of the settings reached any notification access made here.
    Q_INVOKABLE [[nodiscard]] int notificationQueries() const { return queries_; }
    Q_INVOKABLE [[nodiscard]] int settingsOpenings() const { return openings_; }
    // Links read from `addresses` (secrets file key to address), the donation service named `donationName`.
    Q_INVOKABLE [[nodiscard]] static keystrel::AboutLinks aboutLinks(const QVariantMap& addresses,
                                                                     const QString& donationName);

private:
    std::vector<std::unique_ptr<InMemoryPreferences>> preferences_;
    bool notificationsAuthorized_ = false;
    int relaunches_ = 0;
    int queries_ = 0;
    int openings_ = 0;
};

} // namespace keystrel
