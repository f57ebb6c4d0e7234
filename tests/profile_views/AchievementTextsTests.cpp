/*
 * Checks the English wording of unlock rules and the joining of lists, both of which follow the
 * default QLocale. The fixture sets US English before each test and restores the earlier default
 * afterwards, so a test may switch the locale midway.
 */
#include "app/profile/session/AchievementTexts.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

class AchievementTexts : public ::testing::Test {
protected:
    AchievementTexts() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    ~AchievementTexts() override { QLocale::setDefault(previous); }

    // Members are initialised before the constructor's body runs, so this holds the default from
    // before en_US is set.
    QLocale previous;
};

TEST_F(AchievementTexts, RuleSummaries) {
    struct Case {
        UnlockRule rule;
        const char* text;
    };
    // A type without its own wording falls back to "Reach 3". The language is added as "(de)" for
    // races, but left out for a manual award and when empty.
    for (const auto& [rule, text] : std::vector<Case>{
             {{"streak", 7, {}}, "Keep a 7-day streak"},
             {{"manual", 1, "en"}, "Special award"},
             {{"characters_typed", 100000, {}}, "Type 100,000 characters"},
             {{"future_rule", 3, {}}, "Reach 3"},
             {{"total_races", 50, "de"}, "Complete 50 races (de)"},
             {{"recent_wpm", 80, ""}, "Average 80 WPM recently"},
         }) {
        EXPECT_EQ(ruleSummary(rule), QString::fromUtf8(text));
    }
}

TEST_F(AchievementTexts, AndListsFollowTheLocale) {
    EXPECT_EQ(andList({QStringLiteral("A")}), QStringLiteral("A"));
    EXPECT_EQ(andList({QStringLiteral("A"), QStringLiteral("B")}), QStringLiteral("A and B"));
    EXPECT_EQ(andList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}),
              QStringLiteral("A, B, and C"));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(andList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}),
              QStringLiteral("A, B und C"));
}

} // namespace
} // namespace keystrel
