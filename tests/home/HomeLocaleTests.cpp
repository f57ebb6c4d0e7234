#include "HomeTestSupport.h"
#include "app/home/model/HomeLocale.h"
#include "app/home/model/LocaleFormats.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(HomeLocale, FillsPlaceholdersInOrderOrByNumber) {
    struct Case {
        const char* format;
        std::string expected;
    };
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
    locale.translate = [&](std::string_view key, std::optional<int64_t> count) -> std::string {
        askedCount = count;
        return key == "%lld texts" ? "%lld Texte" : "";
    };
    EXPECT_EQ(localizedText(locale, "%lld texts", {"4"}, 4), "4 Texte");
    EXPECT_EQ(askedCount, 4);
    EXPECT_EQ(locale.text("Casual"), "Casual");
}

TEST(LocaleFormats, WritesDatesTheLocaleWay) {
    const Date moment = utcDate(2025, 1, 5, 23, 7);
    EXPECT_EQ(DateTexts("en_US", "UTC", "EEEEMMMd").format(moment), "Sunday, Jan 5");
    EXPECT_EQ(DateTexts("en_US", "Asia/Tokyo", "EEEEMMMd").format(moment), "Monday, Jan 6");
    EXPECT_EQ(DateTexts("de_DE", "UTC", "MMMd").format(moment), "5. Jan.");
    EXPECT_EQ(shortWeekdaySymbols("en_US")[0], "Sun");
    EXPECT_EQ(shortWeekdaySymbols("de_DE")[1], "Mo.");
}

TEST(LocaleFormats, CountsLocalHoursAndDaysAcrossDaylightSaving) {
    // New York leaves daylight saving time on 3 November 2024 at 06:00 UTC.
    EXPECT_EQ(localHour(utcDate(2024, 11, 3, 5, 30), "America/New_York"), 1);
    EXPECT_EQ(localHour(utcDate(2024, 11, 3, 6, 30), "America/New_York"), 1);
    EXPECT_EQ(localDaysBetween(utcDate(2024, 11, 3, 3), utcDate(2024, 11, 4, 4, 59), "America/New_York"), 1);
    EXPECT_EQ(localDaysBetween(utcDate(2024, 11, 4, 4, 59), utcDate(2024, 11, 3, 3), "America/New_York"), -1);
    EXPECT_EQ(localDaysBetween(utcDate(2024, 11, 3, 23), utcDate(2024, 11, 4, 1), "UTC"), 1);
    EXPECT_EQ(localDaysBetween(utcDate(2024, 11, 3, 23), utcDate(2024, 11, 4, 1), "America/New_York"), 0);
}
