/*
 * Checks the text a sync date is sent as and the query pairs of the page request built from it.
 * The sentinel is written without a fraction, and the later dates tested here with three digits of
 * milliseconds.
 */
#include "QueryItems.h"
#include "api/formats/SyncPage.h"

#include <chrono>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono;
using testing::QueryPairs;
using testing::queryPairs;

const Date august1 = Date{sys_days{2024y / August / 1}};

TEST(SyncDate, SendsTheSentinelForEveryDateUpToIt) {
    EXPECT_EQ(SyncDate::queryText(SyncDate::sentinel()), "0001-01-01T00:00:00Z");
    // This date lies before year 1, so it is raised to the sentinel instead of being written as it
    // is.
    EXPECT_EQ(SyncDate::queryText(SyncDate::sentinel() - days{400}), "0001-01-01T00:00:00Z");
    EXPECT_EQ(SyncDate::sentinel(), DotNetDate::parse("0001-01-01T00:00:00Z"));
    EXPECT_EQ(SyncDate::queryText(august1 + hours{10} + minutes{15} + seconds{30} + milliseconds{250}),
              "2024-08-01T10:15:30.250Z");
    EXPECT_EQ(SyncDate::queryText(august1), "2024-08-01T00:00:00.000Z");
}

TEST(SyncDate, QueriesAPageWithATokenOnlyWhenOneIsGiven) {
    EXPECT_EQ(queryPairs(syncPageQuery(SyncDate::sentinel(), std::nullopt, 100)),
              (QueryPairs{{"LastSyncDate", "0001-01-01T00:00:00Z"}, {"PageSize", "100"}}));
    // An empty token is still sent: only nullopt leaves the pair out.
    EXPECT_EQ(queryPairs(syncPageQuery(august1, "", 100)),
              (QueryPairs{{"LastSyncDate", "2024-08-01T00:00:00.000Z"},
                          {"PageSize", "100"},
                          {"ContinuationToken", ""}}));
    EXPECT_EQ(queryPairs(syncPageQuery(august1, "next+1", 20)).back(),
              (QueryPairs::value_type{"ContinuationToken", "next+1"}));
}

} // namespace
} // namespace keystrel
