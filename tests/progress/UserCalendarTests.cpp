/*
 * Checks the calendar reckoning and date texts that depend on the user's zone and locale, and the
 * two-hour slots TrainingDay builds on top of them. Moments go in as UTC and the expected values
 * are worked out by hand for zones with and without daylight saving. TrainingDay::build needs a
 * day start taken from the same calendar it is given, as startOfDay returns it.
 */
#include "ProgressDates.h"
#include "app/progress/model/TrainingDay.h"
#include "app/progress/model/UserCalendar.h"

#include <gtest/gtest.h>
#include <thread>

namespace keystrel {
namespace {

using std::chrono::hours;

TEST(UserCalendar, DaysStartAtMidnightOfTheUsersTimeZone) {
    const UserCalendar berlin("de_DE", "Europe/Berlin");
    // 00:30 in Berlin (UTC+1 in winter) is still the day before in UTC.
    EXPECT_EQ(berlin.startOfDay(utc(2025, 3, 4, 23, 30)), utc(2025, 3, 4, 23));
    EXPECT_EQ(berlin.hour(utc(2025, 3, 4, 23, 30)), 0);
    // The day the clocks go forward has 23 hours.
    const Date lastMarchSunday = berlin.startOfDay(utc(2025, 3, 30, 12));
    // 23:00 UTC on 29 March is midnight at UTC+1, and the next midnight, at UTC+2, is 22:00 UTC.
    // Adding 24 hours instead of a day would land at 01:00 on 31 March.
    EXPECT_EQ(lastMarchSunday, utc(2025, 3, 29, 23));
    EXPECT_EQ(berlin.addDays(lastMarchSunday, 1), utc(2025, 3, 30, 22));
    EXPECT_EQ(berlin.addDays(lastMarchSunday, -1), utc(2025, 3, 28, 23));
    EXPECT_TRUE(berlin.isSameDay(utc(2025, 3, 29, 23), utc(2025, 3, 30, 21, 59)));
    EXPECT_FALSE(berlin.isSameDay(utc(2025, 3, 29, 23), utc(2025, 3, 30, 22)));
}

TEST(UserCalendar, CountsLocalHoursAndDaysAcrossDaylightSaving) {
    // New York leaves daylight saving time on 3 November 2024 at 06:00 UTC.
    const UserCalendar newYork("en_US", "America/New_York");
    // The hour from 1 to 2 comes twice that night, first at UTC-4 and then at UTC-5, so both
    // moments give 1.
    EXPECT_EQ(newYork.hour(utc(2024, 11, 3, 5, 30)), 1);
    EXPECT_EQ(newYork.hour(utc(2024, 11, 3, 6, 30)), 1);
    // These are 23:00 on 2 November and 23:59 on 3 November in New York: almost 26 hours, but one
    // midnight crossed.
    EXPECT_EQ(newYork.daysBetween(utc(2024, 11, 3, 3), utc(2024, 11, 4, 4, 59)), 1);
    EXPECT_EQ(newYork.daysBetween(utc(2024, 11, 4, 4, 59), utc(2024, 11, 3, 3)), -1);
    EXPECT_EQ(newYork.daysBetween(utc(2024, 11, 3, 23), utc(2024, 11, 4, 1)), 0);
    EXPECT_EQ(UserCalendar("en_US", "UTC").daysBetween(utc(2024, 11, 3, 23), utc(2024, 11, 4, 1)), 1);
}

TEST(UserCalendar, NamesTheWeekdaysFromSunday) {
    EXPECT_EQ(UserCalendar("en_US", "UTC").shortWeekdaySymbols()[0], "Sun");
    EXPECT_EQ(UserCalendar("de_DE", "UTC").shortWeekdaySymbols()[1], "Mo.");
}

TEST(UserCalendar, AnUnknownTimeZoneIsUtc) {
    const UserCalendar unknown("en_US", "Nowhere/Special");
    // An unknown zone falls back to UTC for the reckoning, while timeZoneID still returns the text
    // it was given.
    EXPECT_EQ(unknown.startOfDay(utc(2025, 3, 4, 23, 30)), utc(2025, 3, 4));
    EXPECT_EQ(unknown.timeZoneID(), "Nowhere/Special");
    // The process's own calendar is some zone's: its days are at most 26 hours from UTC midnight.
    const Date moment = utc(2025, 3, 4, 12);
    const auto offset = UserCalendar::current().startOfDay(moment) - utc(2025, 3, 4);
    EXPECT_LE(std::chrono::abs(offset), hours{26});
}

TEST(UserCalendar, CopiesWorkOnTheirOwnThreads) {
    const UserCalendar tokyo("ja_JP", "Asia/Tokyo");
    std::vector<std::thread> threads;
    std::vector<int> failures(4);
    for (size_t t = 0; t < failures.size(); ++t) {
        // Each thread owns its copy of the calendar and writes its own element of failures, so no
        // lock is needed. The threads must be joined before failures is read or destroyed.
        threads.emplace_back([copy = tokyo, &failures, t] {
            for (int i = 0; i < 2000; ++i) {
                const Date moment = utc(2025, 1, 1) + hours{i};
                // Tokyo is UTC+9 all year, so i hours after midnight UTC is local hour (i + 9) %
                // 24; i = 20 gives 5.
                failures[t] += copy.hour(moment) != (i + 9) % 24;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

TEST(UserCalendar, DatesAndNumbersAreWrittenForTheLocale) {
    EXPECT_EQ(UserCalendar("en_US", "UTC").monthDayText(utc(2025, 3, 5, 23)), "Mar 5");
    EXPECT_EQ(UserCalendar("en_US", "Asia/Tokyo").monthDayText(utc(2025, 3, 5, 23)), "Mar 6");
    // The second argument is the highest number of decimals: 1234.56 is cut to one, but 3 stays 3
    // without a .0.
    EXPECT_EQ(UserCalendar("en_US", "UTC").numberText(1234.56, 1), "1,234.6");
    EXPECT_EQ(UserCalendar("de_DE", "UTC").numberText(2.5, 1), "2,5");
    EXPECT_EQ(UserCalendar("en_US", "UTC").numberText(3, 1), "3");
}

TEST(PosixDateFormatter, WritesAsciiDigitsInTheGivenTimeZoneWhateverTheLocale) {
    EXPECT_EQ(PosixDateFormatter("yyyy-MM-dd HH:mm", "UTC").text(utc(2025, 3, 5, 23, 59, 59)),
              "2025-03-05 23:59");
    EXPECT_EQ(PosixDateFormatter("yyyy-MM-dd HH:mm", "Asia/Kolkata").text(utc(2025, 3, 5, 23, 59)),
              "2025-03-06 05:29");
}

TEST(TrainingDay, RunsFallIntoTwoHourSlotsOfTheLocalDay) {
    const UserCalendar berlin("de_DE", "Europe/Berlin");
    const Date day = berlin.startOfDay(utc(2025, 3, 5, 12));
    // A run's slot is its local hour halved: 0 / 2 = 0, 13 / 2 = 6, 23 / 2 = 11. A run exactly at
    // midnight belongs to the day it starts, and one without a speed counts too.
    const std::vector<RunSummary> summaries{
        {utc(2025, 3, 4, 23), TimeSpan{10}, std::nullopt}, // 00:00
        {utc(2025, 3, 5, 12, 30), TimeSpan{20}, 40},       // 13:30
        {utc(2025, 3, 5, 22, 59, 59), TimeSpan{30}, 40},   // 23:59:59
        {utc(2025, 3, 5, 22, 59, 59), TimeSpan{40}, 40},
    };
    const auto training = TrainingDay::build(day, summaries, berlin);
    EXPECT_EQ(training.day, utc(2025, 3, 4, 23));
    EXPECT_EQ(training.counts, (std::array<int64_t, 12>{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2}));
    EXPECT_EQ(training.total, TimeSpan{100});
    EXPECT_EQ(training.runs, 4);
}

TEST(TrainingDay, SlotsAreLabelledWithTwelveHourClockTimes) {
    // Slot i runs from hour 2i to 2i + 2. AM or PM is written once when both ends share it, and
    // twice when the slot ends at noon or midnight.
    EXPECT_EQ(TrainingDay::slotLabel(0), "12-2 AM");
    EXPECT_EQ(TrainingDay::slotLabel(5), "10 AM-12 PM");
    EXPECT_EQ(TrainingDay::slotLabel(6), "12-2 PM");
    EXPECT_EQ(TrainingDay::slotLabel(11), "10 PM-12 AM");
    const MessageTranslator german = [](std::string_view key) { return key == "AM" ? "vorm." : "nachm."; };
    EXPECT_EQ(TrainingDay::slotLabel(5, german), "10 vorm.-12 nachm.");
}

TEST(UserCalendar, WritesDatesInTheUsersLanguageAndZone) {
    const UserCalendar newYork("en_US", "America/New_York");
    // 02:00 UTC on Thursday 6 March is still Wednesday evening in New York.
    const Date moment = utc(2025, 3, 6, 2);
    // The pattern names the parts wanted, not their order or punctuation; the locale adds those,
    // as the German line shows.
    EXPECT_EQ(newYork.dateText(moment, "EEEEMMMd"), "Wednesday, Mar 5");
    EXPECT_EQ(newYork.dateText(moment, "EEE"), "Wed");
    EXPECT_EQ(UserCalendar("en_US", "UTC").dateText(moment, "EEEE"), "Thursday");
    EXPECT_EQ(newYork.dateText(moment, "MMMMd"), "March 5");
    EXPECT_EQ(UserCalendar("de_DE", "Europe/Berlin").dateText(moment, "EEEEMMMd"), "Donnerstag, 6. März");
}

TEST(UserCalendar, RelativeDatesNameTheLargestUnit) {
    const UserCalendar calendar("en_US", "UTC");
    const Date now = utc(2025, 3, 5, 12);
    // One unit back is put in words, not as a 1: 24 hours are yesterday and seven days are last
    // week, no longer counted in days.
    const std::vector<std::pair<Date, std::string>> cases{
        {now, "now"},
        {utc(2025, 3, 5, 11, 59, 30), "30 seconds ago"},
        {utc(2025, 3, 5, 10), "2 hours ago"},
        {utc(2025, 3, 4, 12), "yesterday"},
        {utc(2025, 3, 2, 12), "3 days ago"},
        {utc(2025, 2, 26, 12), "last week"},
        {utc(2025, 1, 5, 12), "2 months ago"},
        {utc(2024, 3, 5, 12), "last year"},
    };
    for (const auto& [moment, text] : cases) {
        EXPECT_EQ(calendar.relativeText(moment, now), text);
    }
    EXPECT_EQ(UserCalendar("ar_EG", "UTC").relativeText(utc(2025, 3, 4, 12), now), "أمس");
}

} // namespace
} // namespace keystrel
