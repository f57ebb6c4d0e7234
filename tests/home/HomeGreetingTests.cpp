/*
 * Checks the greeting by time of day, the line about the last session and the choice of tips.
 * Moments are given in UTC and judged in the zone of the HomeLocale, so Tokyo shows up code that
 * reads UTC fields. Random choices go through a function passed in, which makes them predictable
 * here.
 */
#include "HomeTestSupport.h"
#include "app/home/model/HomeGreeting.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(HomeGreeting, GreetsByTheLocalHour) {
    // Tokyo is 9 hours ahead of UTC all year.
    const HomeLocale tokyo = usEnglish("Asia/Tokyo");
    struct Case {
        int hour;
        int minute;
        const char* greeting;
    };
    // The pairs sit on both sides of the changes at 5, 12 and 18 o'clock. Evening runs on past
    // midnight until 4:59.
    const std::vector<Case> cases{{4, 59, "Good evening"},    {5, 0, "Good morning"},
                                  {11, 59, "Good morning"},   {12, 0, "Good afternoon"},
                                  {17, 59, "Good afternoon"}, {18, 0, "Good evening"},
                                  {0, 0, "Good evening"},     {23, 59, "Good evening"}};
    for (const auto& [hour, minute, greeting] : cases) {
        // Turns Tokyo wall time into UTC: 5:00 on 10 March becomes 20:00 on 9 March.
        const Date local = utcDate(2025, 3, 10, hour, minute) - std::chrono::hours{9};
        EXPECT_EQ(timeGreeting(local, tokyo), greeting) << hour << ":" << minute;
    }
}

TEST(HomeGreeting, CountsLocalDaysSinceTheLastSession) {
    const HomeLocale tokyo = usEnglish("Asia/Tokyo");
    // 00:10 on 10 March in Tokyo.
    const Date now = utcDate(2025, 3, 9, 15, 10);
    auto lineFor = [&](std::optional<Date> last) {
        HomeStats stats;
        stats.lastSessionDate = last;
        return greetingLine(stats, now, tokyo);
    };
    const std::string start = "Start with a practice run, or write a text of your own to type.";
    // Missing figures and figures without a session date give the same line.
    EXPECT_EQ(greetingLine(std::nullopt, now, tokyo), start);
    EXPECT_EQ(lineFor(std::nullopt), start);
    // 23:50 the evening before, the same UTC day.
    EXPECT_EQ(lineFor(utcDate(2025, 3, 9, 14, 50)), "You last practiced yesterday. Keep the momentum going!");
    EXPECT_EQ(lineFor(utcDate(2025, 3, 9, 15, 5)), "You practiced today. Keep it going!");
    // This is 05:00 on 7 March in Tokyo, so 3 calendar days back, although less than 3 full days
    // have passed.
    EXPECT_EQ(lineFor(utcDate(2025, 3, 6, 20, 0)), "You last practiced 3 days ago.");
    // A session dated after now counts as today instead of giving a negative number of days.
    EXPECT_EQ(lineFor(utcDate(2025, 3, 12, 0, 0)), "You practiced today. Keep it going!");
}

TEST(HomeGreeting, NextTipWrapsAndAStrangerTipGivesARandomOne) {
    const std::vector<std::string> tips = homeTips(usEnglish());
    ASSERT_EQ(tips.size(), 8U);
    EXPECT_EQ(tips[0], "Use all 10 fingers and never look at the keyboard, even at 1 WPM.");
    const RandomIndex third = [](std::size_t) { return std::size_t{2}; };
    EXPECT_EQ(nextTip(tips, tips[7], third), tips[0]);
    EXPECT_EQ(nextTip(tips, tips[3], third), tips[4]);
    EXPECT_EQ(nextTip(tips, "A tip from elsewhere", third), tips[2]);
    // For 8 tips this returns 13, which is held to the last index, 7. Wrapping around would give
    // tip 5 instead.
    const RandomIndex tooFar = [](std::size_t count) { return count + 5; };
    EXPECT_EQ(randomTip(tips, tooFar), tips[7]);
    // An empty list gives an empty string, whatever index the function returns.
    EXPECT_EQ(randomTip({}, third), "");
}
