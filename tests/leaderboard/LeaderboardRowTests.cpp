/*
 * Checks how a leaderboard entry turns into what a view shows: LeaderboardRow::make gives the
 * rank, speed, flag and card style, and ProfileFigures::of gives the lifetime figures. The tests
 * compare plain values, with no window and no model: racer() fills an entry and the test changes
 * the fields it is about. Tests that compare localized text pass their locale, so the machine's
 * own settings do not decide the result.
 */
#include "app/leaderboard/rows/LeaderboardRow.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace keystrel {
namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

LeaderboardEntry racer(int64_t rank = 1, float wpm = 50, std::string country = "us") {
    LeaderboardEntry entry;
    // Two calls give two different racers, so a test that needs the same racer twice copies the
    // entry.
    entry.userId = Uuid::random();
    entry.displayName = "Ada";
    entry.rank = rank;
    entry.rankedRecentWpm = wpm;
    entry.country = std::move(country);
    return entry;
}

TEST(LeaderboardRow, FormatsTheRankForTheLocale) {
    struct Case {
        int64_t rank;
        std::string english;
        std::string german;
    };
    const std::vector<Case> cases{
        {1, "1", "1"},     {1234, "1,234", "1.234"}, {1234567, "1,234,567", "1.234.567"},
        {0, "N/A", "N/A"}, {-3, "N/A", "N/A"},       {INT64_MIN, "N/A", "N/A"}};
    for (const auto& [rank, inEnglish, inGerman] : cases) {
        EXPECT_EQ(LeaderboardRow::make(racer(rank), english).rankText, inEnglish) << rank;
        EXPECT_EQ(LeaderboardRow::make(racer(rank), german).rankText, inGerman) << rank;
    }
}

TEST(LeaderboardRow, RoundsTheSpeedHalfAwayFromZero) {
    // The -0.5 case tells this rounding from one that rounds halves up, which would give 0. NaN,
    // infinity and the largest float (about 3.4e38) have no int64_t value, and C++ leaves
    // converting them undefined; the row shows 0.
    const std::vector<std::pair<float, int64_t>> cases{{59.5F, 60},
                                                       {59.49F, 59},
                                                       {0, 0},
                                                       {-0.5F, -1},
                                                       {std::numeric_limits<float>::quiet_NaN(), 0},
                                                       {std::numeric_limits<float>::infinity(), 0},
                                                       {std::numeric_limits<float>::max(), 0}};
    for (const auto& [wpm, rounded] : cases) {
        EXPECT_EQ(LeaderboardRow::make(racer(1, wpm)).wpm, rounded) << wpm;
    }
}

TEST(LeaderboardRow, TurnsTheCountryIntoRegionalIndicators) {
    // A letter becomes U+1F1E6 plus its distance from 'A', whatever its case: 'u' is 20 letters on
    // and gives U+1F1FA. The same sum takes the digit '1', 16 places before 'A', to U+1F1D6.
    const std::vector<std::pair<std::string, std::optional<std::u32string>>> cases{
        {"", std::nullopt},
        {"us", U"\U0001F1FA\U0001F1F8"},
        {"US", U"\U0001F1FA\U0001F1F8"},
        {"gb", U"\U0001F1EC\U0001F1E7"},
        {"X1", U"\U0001F1FD\U0001F1D6"},
        {"AZ", U"\U0001F1E6\U0001F1FF"}};
    for (const auto& [country, flag] : cases) {
        const auto row = LeaderboardRow::make(racer(1, 50, country));
        ASSERT_EQ(row.flag.has_value(), flag.has_value()) << country;
        if (flag) {
            EXPECT_EQ(QString::fromStdString(*row.flag).toStdU32String(), *flag) << country;
        }
    }
}

TEST(LeaderboardRow, ReadsAndResolvesTheRacersCardStyle) {
    auto entry = racer();
    EXPECT_FALSE(LeaderboardRow::make(entry).style);
    // Blank text, broken JSON and valid JSON that is not an object all mean no style.
    for (const std::string text : {"", "   ", "[1]", "\"bold\"", "{"}) {
        entry.cardStyleJson = text;
        EXPECT_FALSE(LeaderboardRow::make(entry).style) << text;
    }
    entry.cardStyleJson =
        R"({"name":{"colorMode":"gradient","gradientId":"ocean"},"accent":{"accentId":"line"},)"
        R"("themeId":"default"})";
    const auto style = LeaderboardRow::make(entry).style;
    ASSERT_TRUE(style);
    EXPECT_EQ(style->name.colors.size(), 3U);
    EXPECT_EQ(style->accent->color, "#06B6D4");
    EXPECT_FALSE(style->theme);
    // An unknown theme does not cost the racer the rest of the style, and a solidColorId without a
    // colorMode is enough to give the speed its one colour.
    entry.cardStyleJson = R"({"themeId":"unknown","speed":{"solidColorId":"gold"}})";
    EXPECT_EQ(LeaderboardRow::make(entry).style->speed.colors, std::vector<std::string_view>{"#FBBF24"});
}

TEST(LeaderboardRow, RowsOfOneRacerShareTheirIdentityButNotTheirValue) {
    const auto entry = racer(4);
    EXPECT_EQ(LeaderboardRow::make(entry), LeaderboardRow::make(entry));
    auto elsewhere = entry;
    // The rank moves while the userId stays: equality sees the change and id() does not, so a
    // moved racer can be told from a new one.
    elsewhere.rank = 9;
    EXPECT_NE(LeaderboardRow::make(entry), LeaderboardRow::make(elsewhere));
    EXPECT_EQ(LeaderboardRow::make(entry).id(), LeaderboardRow::make(elsewhere).id());
}

TEST(ProfileFigures, ShowsTheLifetimeFiguresInTheLocale) {
    auto entry = racer();
    entry.totalRankedSessions = 1200;
    entry.totalPracticeSessions = 34;
    entry.bestRankedWpm = 87.5F;
    entry.bestPracticeWpm = 87.49F;
    entry.totalWordsTyped = 9876543;
    entry.joinedDate = Date(std::chrono::milliseconds(1710000000000)); // 9 March 2024
    const auto figures = ProfileFigures::of(entry, english);
    // The total is 1200 + 34, and the two speeds fall on either side of the half: 87.5 gives 88,
    // 87.49 gives 87.
    EXPECT_EQ(figures, (ProfileFigures{"Mar 2024", "1,200", "34", "1,234", "88", "87", "9,876,543"}));
    EXPECT_EQ(ProfileFigures::of(entry, german).totalSessions, "1.234");
    EXPECT_EQ(ProfileFigures::of(entry, german).joined, "März 2024");
}

TEST(ProfileFigures, ShowsADashWhereAFigureCannotBeShown) {
    auto entry = racer();
    entry.bestRankedWpm = std::numeric_limits<float>::quiet_NaN();
    entry.bestPracticeWpm = std::numeric_limits<float>::max();
    // Adding the 5 practice sessions would overflow int64_t; the total stays at the maximum
    // instead.
    entry.totalRankedSessions = std::numeric_limits<int64_t>::max();
    entry.totalPracticeSessions = 5;
    const auto figures = ProfileFigures::of(entry, english);
    EXPECT_EQ(figures.joined, "\u2014");
    EXPECT_EQ(figures.bestRankedWpm, "\u2014");
    EXPECT_EQ(figures.bestPracticeWpm, "\u2014");
    EXPECT_EQ(figures.totalSessions, "9,223,372,036,854,775,807");
}

} // namespace
} // namespace keystrel
