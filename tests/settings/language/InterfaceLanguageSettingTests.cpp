/*
 * Checks the interface language choice: what a pick stores, when it calls for a restart and which
 * languages are offered. The setting compares the stored choice with the language given at
 * construction as the launch value, and leaves the restart itself to a callback.
 */
#include "app/settings/language/InterfaceLanguageSetting.h"
#include "support/QtTestApplication.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(InterfaceLanguageSetting, AChoiceAsksForARestartUntilTheLaunchValueIsChosenAgain) {
    testing::ensureApplication<QGuiApplication>();
    InMemoryPreferences preferences;
    int relaunches = 0;
    InterfaceLanguageSetting setting(preferences, InterfaceLanguage::system, [&] { ++relaunches; });
    int changes = 0;
    QObject::connect(&setting, &InterfaceLanguageSetting::storedChanged, [&] { ++changes; });
    EXPECT_FALSE(setting.needsRestart());

    setting.choose(QStringLiteral("ar"));
    EXPECT_EQ(setting.stored(), "ar");
    EXPECT_TRUE(setting.needsRestart());
    // An unknown code is ignored without a signal, which is why three calls to choose() count as
    // two changes.
    setting.choose(QStringLiteral("klingon"));
    EXPECT_EQ(setting.stored(), "ar");
    // The empty code stands for the system's language and removes the key. As that was the launch
    // value, the restart is no longer needed.
    setting.choose(QString());
    EXPECT_FALSE(setting.needsRestart());
    EXPECT_FALSE(preferences.value(interfaceLanguageKey).has_value());
    EXPECT_EQ(changes, 2);

    setting.relaunch();
    EXPECT_EQ(relaunches, 1);
}

TEST(InterfaceLanguageSetting, OffersTheSystemsLanguageFirstAndNamesTheOthersInThemselves) {
    testing::ensureApplication<QGuiApplication>();
    const auto choices = InterfaceLanguageSetting::choices();
    ASSERT_EQ(choices.size(), 5);
    EXPECT_EQ(choices[0].code, "");
    EXPECT_EQ(choices[0].title, "System Language");
    EXPECT_EQ(choices[2].code, "de");
    EXPECT_EQ(choices[2].title, "Deutsch");
    EXPECT_EQ(choices[4].title, QString::fromUtf8("العربية"));
    EXPECT_TRUE(InterfaceLanguageSetting::isRightToLeft(QStringLiteral("ar")));
    EXPECT_FALSE(InterfaceLanguageSetting::isRightToLeft(QStringLiteral("de")));
}

} // namespace
} // namespace keystrel
