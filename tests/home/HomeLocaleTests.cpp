/*
 * Checks how texts are looked up and filled in. localizedText asks the translate function of the
 * locale for a format, uses the key itself if there is none, and fills the placeholders with the
 * arguments.
 */
#include "HomeTestSupport.h"
#include "app/home/model/HomeLocale.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(HomeLocale, FillsPlaceholdersInOrderOrByNumber) {
    struct Case {
        const char* format;
        std::string expected;
    };
    // The arguments are "3", "Ada" and "72". A placeholder without a matching argument becomes
    // empty, while a percent sign that starts no recognised placeholder stays as written.
    const std::vector<Case> cases{
        {"Rank %lld, %@, %lld WPM", "Rank 3, Ada, 72 WPM"},
        {"%3$lld WPM: %2$@ is number %1$lld", "72 WPM: Ada is number 3"},
        {"100%% sure, %@", "100% sure, 3"},
        {"%@ %@ %@ %@", "3 Ada 72 "},
        {"50% off", "50% off"},
        {"%9$@|%0$@|%1234$@", "||%1234$@"},
        {"trailing %", "trailing %"},
    };
    for (const auto& [format, expected] : cases) {
        EXPECT_EQ(fillPlaceholders(format, {"3", "Ada", "72"}), expected) << format;
    }
}

TEST(HomeLocale, UsesTheTranslationWithItsPluralFormAndFallsBackToTheKey) {
    HomeLocale locale = usEnglish();
    EXPECT_EQ(localizedText(locale, "%lld texts", {"4"}, 4), "4 texts");
    std::optional<int64_t> askedCount;
    // An empty answer means there is no translation, which is why "Casual" comes back unchanged
    // below.
    locale.translate = [&](std::string_view key, std::optional<int64_t> count) -> std::string {
        askedCount = count;
        return key == "%lld texts" ? "%lld Texte" : "";
    };
    EXPECT_EQ(localizedText(locale, "%lld texts", {"4"}, 4), "4 Texte");
    EXPECT_EQ(askedCount, 4);
    EXPECT_EQ(locale.text("Casual"), "Casual");
}
