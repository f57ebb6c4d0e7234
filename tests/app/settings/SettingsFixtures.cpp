/*
 * Supplies real settings models whose effects on the outside are replaced by counters. Each
 * settings or language model gets its own in-memory preferences, kept in a list by the fixture, so
 * what one model stores is not seen by another. Relaunches, notification queries and openings of
 * the settings are summed over all models made by the same fixture, so a test compares counts
 * before and after rather than expecting zero.
 */
#include "SettingsFixtures.h"

#include "app/settings/general/AppSettings.h"
#include "app/settings/language/InterfaceLanguageSetting.h"
#include "app/settings/reminder/NotificationAccess.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace keystrel {

SettingsFixtures::SettingsFixtures(QObject* parent) : QObject(parent) {}

SettingsFixtures::~SettingsFixtures() = default;

AppSettings* SettingsFixtures::appSettings() {
    // The list holds pointers, so the preferences stay at the same address when it grows and the
    // reference remains valid.
    auto& preferences = *preferences_.emplace_back(std::make_unique<InMemoryPreferences>());
    return new AppSettings(preferences, {}, {}, this);
}

InterfaceLanguageSetting* SettingsFixtures::interfaceLanguage() {
    auto& preferences = *preferences_.emplace_back(std::make_unique<InMemoryPreferences>());
    // Stored before the setting is built, so the stored language and the launched one agree from
    // the start.
    applyInterfaceLanguage(preferences, InterfaceLanguage::english);
    return new InterfaceLanguageSetting(
        preferences, InterfaceLanguage::english, [this] { ++relaunches_; }, this);
}

NotificationAccess* SettingsFixtures::notifications(bool canOpenSettings, bool remindsWhileClosed) {
    auto query = [this](const std::function<void(bool)>& answer) {
        ++queries_;
        // Answers within the call and reads the flag at that moment, so a test can change it
        // between two queries.
        answer(notificationsAuthorized_);
    };
    auto settings = canOpenSettings ? std::optional(ProgramCommand{"gnome-control-center", {"notifications"}})
                                    : std::nullopt;
    return new NotificationAccess(
        query, settings,
        [this](const ProgramCommand&) {
            ++openings_;
            // Reports success without starting a program.
            return true;
        },
        remindsWhileClosed, this);
}

AboutLinks SettingsFixtures::aboutLinks(const QVariantMap& addresses, const QString& donationName) {
    return AboutLinks::configured(
        [&](std::string_view key) -> std::optional<QUrl> {
            const QVariant found =
                addresses.value(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
            // A key that is absent from the map means no link configured, while a key present with
            // an empty string still yields a URL, though an empty one.
            return found.isValid() ? std::optional(found.toUrl()) : std::nullopt;
        },
        donationName);
}

} // namespace keystrel

namespace {

void registerSettingsFixtures() {
    qmlRegisterSingletonType<keystrel::SettingsFixtures>(
        "Keystrel.SettingsFixtures", 1, 0, "SettingsFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::SettingsFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSettingsFixtures)
