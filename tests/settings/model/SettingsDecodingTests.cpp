/*
 * Checks how strings from the store or the desktop become a theme or an interface language, and
 * how a language choice is written back. A theme has to match its name exactly, whereas a language
 * identifier is first cut down to its base language. A stored value that cannot be decoded means
 * the system's setting, and the language in effect is then taken from the desktop's ordered list.
 */
#include "app/settings/model/AppTheme.h"
#include "app/settings/model/InterfaceLanguage.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(SettingsDecoding, ThemeIsTheSystemsUnlessExactlyNamed) {
    EXPECT_EQ(appThemeNamed(std::nullopt), AppTheme::system);
    EXPECT_EQ(appThemeNamed("dark"), AppTheme::dark);
    EXPECT_EQ(appThemeNamed("light"), AppTheme::light);
    for (std::string_view other : {"Dark", "LIGHT", " dark", "sepia", ""}) {
        EXPECT_EQ(appThemeNamed(other), AppTheme::system) << other;
    }
    for (AppTheme theme : allAppThemes) {
        EXPECT_EQ(appThemeNamed(rawValue(theme)), theme);
    }
}

TEST(SettingsDecoding, InterfaceLanguageMatchesTheBaseLanguage) {
    // Case is ignored and the rest after "-" or "_" is dropped, so "es_MX.UTF-8" is matched as
    // "es". "-de" has nothing before its separator, and "english" is not a code.
    const std::vector<std::pair<std::string, std::optional<InterfaceLanguage>>> cases{
        {"en-GB", InterfaceLanguage::english},
        {"de-AT", InterfaceLanguage::german},
        {"es_MX.UTF-8", InterfaceLanguage::spanish},
        {"AR", InterfaceLanguage::arabic},
        {"pt-BR", std::nullopt},
        {"", std::nullopt},
        {"-de", std::nullopt},
        {"english", std::nullopt},
    };
    for (const auto& [identifier, language] : cases) {
        EXPECT_EQ(matchingInterfaceLanguage(identifier), language) << identifier;
    }
}

TEST(SettingsDecoding, StoredInterfaceLanguageFallsBackToTheSystems) {
    InMemoryPreferences preferences;
    EXPECT_EQ(storedInterfaceLanguage(preferences), InterfaceLanguage::system);
    // Stored text gets the same base language match. A bool or an integer under the key counts as
    // no choice, not as an error.
    const std::vector<std::pair<PreferenceValue, InterfaceLanguage>> cases{
        {std::string("de"), InterfaceLanguage::german}, {std::string("en-GB"), InterfaceLanguage::english},
        {std::string("pt"), InterfaceLanguage::system}, {true, InterfaceLanguage::system},
        {std::int64_t{1}, InterfaceLanguage::system},
    };
    for (const auto& [stored, language] : cases) {
        preferences.setValue(interfaceLanguageKey, stored);
        EXPECT_EQ(storedInterfaceLanguage(preferences), language);
    }
}

TEST(SettingsDecoding, ApplyingTheSystemsLanguageRemovesTheKey) {
    InMemoryPreferences preferences;
    applyInterfaceLanguage(preferences, InterfaceLanguage::arabic);
    EXPECT_EQ(preferences.stringValue(interfaceLanguageKey), "ar");
    // The system's language is kept as a missing key, not as a value of its own.
    applyInterfaceLanguage(preferences, InterfaceLanguage::system);
    EXPECT_FALSE(preferences.value(interfaceLanguageKey).has_value());
}

TEST(SettingsDecoding, LanguageInEffectIsTheChoiceElseTheFirstTranslatedPreference) {
    // Order decides: "pt-BR" has no translation and is passed over, so "de-CH" gives "de" before
    // "en-US" is reached. An explicit choice ignores the list.
    const std::vector<std::string> desktop{"pt-BR", "de-CH", "en-US"};
    EXPECT_EQ(interfaceLanguageInEffect(InterfaceLanguage::spanish, desktop), "es");
    EXPECT_EQ(interfaceLanguageInEffect(InterfaceLanguage::system, desktop), "de");
    EXPECT_EQ(interfaceLanguageInEffect(InterfaceLanguage::system, std::vector<std::string>{"pt", "fr"}),
              "en");
    EXPECT_EQ(interfaceLanguageInEffect(InterfaceLanguage::system, {}), "en");
}

} // namespace
} // namespace keystrel
