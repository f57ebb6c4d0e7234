/*
 * Checks the date texts exchanged with the service and the query that asks for a page of changes.
 * The function parseServiceDate reads several spellings into a Date in UTC, and two writers turn a
 * Date back into text, with or without milliseconds. SyncDate adds a sentinel, the first moment of
 * year 1, and syncPageQuery places its text into the query beside page size and token.
 */
#include "api/formats/ServiceDates.h"
#include "api/formats/SyncPage.h"

#include <chrono>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono;

const Date august1 = Date{sys_days{2024y / August / 1}};

TEST(ServiceDates, ReadsInternetDateTimesWithOrWithoutFractionAndZone) {
    const Date at = august1 + hours{10} + minutes{15} + seconds{30};
    // The local times 12:15:30+02:00 and 05:15:30-05:00 are both 10:15:30 UTC, and the colon in
    // the offset may be left out. The fraction .9999999 gives 999 milliseconds, because rounding
    // up would move the date into the next second.
    const std::pair<const char*, Date> cases[] = {
        {"2024-08-01T10:15:30Z", at},
        {"2024-08-01T10:15:30", at},
        {"2024-08-01T10:15:30.25Z", at + milliseconds{250}},
        {"2024-08-01T10:15:30.1234567", at + milliseconds{123}},
        {"2024-08-01T10:15:30.9999999Z", at + milliseconds{999}},
        {"2024-08-01T10:15:30.Z", at},
        {"2024-08-01T12:15:30+02:00", at},
        {"2024-08-01T12:15:30.5+0200", at + milliseconds{500}},
        {"2024-08-01T05:15:30-05:00", at},
        {"0001-01-01T00:00:00Z", SyncDate::sentinel()},
    };
    for (const auto& [text, date] : cases) {
        EXPECT_EQ(parseServiceDate(text), date) << text;
    }
}

TEST(ServiceDates, RefusesTextsThatAreNotInternetDateTimes) {
    // Each field needs its full number of digits and its range, so second 60 and hour 24 are
    // refused. The last text is the same moment, 10:15:30, in Unix seconds, and is still no date
    // text.
    for (const char* text :
         {"", "2024-08-01", "2024-08-01 10:15:30Z", "2024-13-01T10:15:30Z", "2024-02-30T10:15:30Z",
          "2024-08-01T24:00:00Z", "2024-08-01T10:60:00Z", "2024-08-01T10:15:60Z", "2024-08-01T10:15Z",
          "2024-8-01T10:15:30Z", "2024-08-01T10:15:30z", "2024-08-01T10:15:30+2:00", "2024-08-01T10:15:30ZZ",
          "x2024-08-01T10:15:30Z", "2024-08-01T10:15:30.5 Z", "1722507330"}) {
        EXPECT_FALSE(parseServiceDate(text)) << text;
    }
}

TEST(ServiceDates, WritesBodyDatesInUtcWithWholeSeconds) {
    const Date at = august1 + hours{10} + minutes{15} + seconds{30} + milliseconds{750};
    EXPECT_EQ(serviceDateText(at), "2024-08-01T10:15:30Z");
    EXPECT_EQ(serviceDateTextWithMilliseconds(at), "2024-08-01T10:15:30.750Z");
    // Only the form with milliseconds brings back the same Date. The other one loses the 750
    // milliseconds.
    EXPECT_EQ(parseServiceDate(serviceDateTextWithMilliseconds(at)), at);
}

TEST(SyncDate, SendsTheSentinelForEveryDateUpToIt) {
    EXPECT_EQ(SyncDate::queryText(SyncDate::sentinel()), "0001-01-01T00:00:00Z");
    // A date 400 days before year 1 is raised to the sentinel, whose text has no fraction. Later
    // dates carry three digits.
    EXPECT_EQ(SyncDate::queryText(SyncDate::sentinel() - days{400}), "0001-01-01T00:00:00Z");
    EXPECT_EQ(SyncDate::queryText(august1 + hours{10} + minutes{15} + seconds{30} + milliseconds{250}),
              "2024-08-01T10:15:30.250Z");
}

TEST(SyncDate, QueriesAPageWithATokenOnlyWhenOneIsGiven) {
    using Items = std::vector<std::pair<std::string, std::string>>;
    // The lists are compared in order, so the sequence of the parameters is fixed as well.
    EXPECT_EQ(syncPageQuery(SyncDate::sentinel(), std::nullopt, syncPageSize),
              (Items{{"LastSyncDate", "0001-01-01T00:00:00Z"}, {"PageSize", "100"}}));
    // An empty token is still a token and is sent. Leaving the parameter out takes std::nullopt.
    EXPECT_EQ(syncPageQuery(august1, "", 100), (Items{{"LastSyncDate", "2024-08-01T00:00:00.000Z"},
                                                      {"PageSize", "100"},
                                                      {"ContinuationToken", ""}}));
    // The plus sign stays as it is, so escaping for a URL is left to whoever builds the address.
    EXPECT_EQ(syncPageQuery(august1, "next+1", 20).back(),
              (std::pair<std::string, std::string>{"ContinuationToken", "next+1"}));
}

} // namespace
} // namespace keystrel
