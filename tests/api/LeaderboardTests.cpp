/*
 * Pins down how leaderboard JSON becomes entries, pages and session races, and which faults are
 * forgiven. A missing or null optional member falls back to its default, while a member of the
 * wrong kind fails the decode. A bad element fails the list around it, so a page or session board
 * is read whole or not at all. Session races take the racer from a nested object and can be turned
 * into ordinary leaderboard entries.
 */
#include "RecordTestSupport.h"
#include "api/leaderboards/Leaderboard.h"

#include <chrono>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono;

constexpr const char* userId = "66666666-6666-4666-8666-666666666666";
constexpr const char* textId = "77777777-7777-4777-8777-777777777777";

// Sets the userId last, so it wins over one passed in. With no members the result is the smallest
// entry that still decodes.
nlohmann::json entryJson(nlohmann::json members = nlohmann::json::object()) {
    members["userId"] = userId;
    return members;
}

// Puts the userId into userDetails and not beside the rank, because that is where a session race
// looks for its racer.
nlohmann::json raceJson(nlohmann::json members = nlohmann::json::object(),
                        nlohmann::json details = nlohmann::json::object()) {
    details["userId"] = userId;
    members["userDetails"] = std::move(details);
    return members;
}

TEST(LeaderboardEntry, ReadsEveryMember) {
    // Covers several rules at once: the country is lower-cased, the word total is too large for 32
    // bits, cardStyleJson stays a string whose content is not parsed, and the unknown member
    // "badge" is ignored.
    const auto entry = LeaderboardEntry::decode(json(R"({"userId": "66666666-6666-4666-8666-666666666666",
        "displayName": "Ada", "profilePicture": "https://pictures.example/a.png", "country": "DE", "rank": 3,
        "rankedRecentWpm": 88.5, "joinedDate": "2023-01-02T03:04:05Z", "totalRankedSessions": 10,
        "totalPracticeSessions": 20, "bestRankedWpm": 90, "bestPracticeWpm": 95.25, "totalWordsTyped": 5000000000,
        "isPublic": false, "avatarId": "fox", "cardStyleJson": "{\"font\":\"serif\"}", "badge": 1})"));
    // The values are matched by position, so this list has to follow the declaration order of the
    // members in LeaderboardEntry.
    const LeaderboardEntry expected{*Uuid::parse(userId),
                                    "Ada",
                                    "https://pictures.example/a.png",
                                    "de",
                                    3,
                                    88.5F,
                                    Date{sys_days{2023y / January / 2} + hours{3} + minutes{4} + seconds{5}},
                                    10,
                                    20,
                                    90,
                                    95.25F,
                                    5000000000,
                                    false,
                                    "fox",
                                    R"({"font":"serif"})"};
    EXPECT_EQ(entry, expected);
    // An entry with nothing but its id holds the defaults. A null isPublic, a date that is
    // unreadable or a number, and a picture address with a space in it must all end up the same as
    // if the member were absent.
    LeaderboardEntry empty;
    empty.userId = *Uuid::parse(userId);
    EXPECT_EQ(LeaderboardEntry::decode(entryJson()), empty);
    EXPECT_EQ(LeaderboardEntry::decode(entryJson({{"isPublic", nullptr}, {"joinedDate", "soon"}})), empty);
    EXPECT_EQ(LeaderboardEntry::decode(entryJson({{"joinedDate", 5}, {"profilePicture", "no address"}})),
              empty);
}

TEST(LeaderboardEntry, FailsOnTheUserIdOrAMemberOfAnotherKind) {
    // An id that is text but no UUID has an exact failure. For a missing, null or numeric id the
    // test asks just that decoding fails.
    EXPECT_EQ(decodingFailure(LeaderboardEntry::decode, json(R"({"userId": "ada"})")),
              (DecodingFailure{DecodingError::Kind::dataCorrupted, "Not a user id"}));
    for (const char* entry : {R"({})", R"({"userId": null})", R"({"userId": 5})"}) {
        EXPECT_TRUE(decodingFailure(LeaderboardEntry::decode, json(entry))) << entry;
    }
    // Nothing is converted or rounded to fit: "3" is not taken as a number and 3.5 is no whole
    // rank. 1e39 lies beyond the largest float, about 3.4e38, and 1e19 beyond the largest signed
    // 64-bit integer, about 9.2e18. A card style given as an object fails too, since text is
    // expected.
    for (const auto& member : {nlohmann::json{{"rank", "3"}},
                               {{"rank", 3.5}},
                               {{"displayName", 5}},
                               {{"rankedRecentWpm", "fast"}},
                               {{"rankedRecentWpm", 1e39}},
                               {{"isPublic", "no"}},
                               {{"totalWordsTyped", 1e19}},
                               {{"cardStyleJson", {{"font", "serif"}}}}}) {
        EXPECT_TRUE(decodingFailure(LeaderboardEntry::decode, entryJson(member))) << member;
    }
    // A number written with a decimal point still reads as an integer when it has no fraction.
    EXPECT_EQ(LeaderboardEntry::decode(entryJson({{"rank", 3.0}})).rank, 3);
}

TEST(LeaderboardPage, FailsAsAWholeWhenOneEntryDoesNotRead) {
    nlohmann::json entries = nlohmann::json::array();
    for (int i = 0; i < 99; ++i) {
        entries.push_back(entryJson({{"rank", i + 1}}));
    }
    const auto page =
        LeaderboardPage::decode({{"paginationItems", entries}, {"pageNumber", 2}, {"totalPages", 7}});
    EXPECT_EQ(page.items.size(), 99U);
    EXPECT_EQ(page.pageNumber, 2);
    EXPECT_EQ(page.totalPages, 7);
    // The hundredth entry lacks a userId, and the 99 good ones before it do not save the page.
    entries.push_back({{"rank", 100}});
    EXPECT_TRUE(decodingFailure(LeaderboardPage::decode, {{"paginationItems", entries}}));
    // The user's own entry follows the same rule as the listed ones: without an id it fails the
    // page. A null one just means there is none.
    EXPECT_TRUE(decodingFailure(LeaderboardPage::decode, {{"userItem", {{"rank", 1}}}}));
    EXPECT_EQ(LeaderboardPage::decode(json(R"({"userItem": null})")), LeaderboardPage{});
    // The outer entryJson also puts a userId on the page itself, which the page reader has to
    // ignore.
    EXPECT_EQ(LeaderboardPage::decode(entryJson({{"userItem", entryJson()}})).userItem->userId,
              *Uuid::parse(userId));
}

TEST(SessionLeaderboardEntry, ReadsTheRacerFromItsDetails) {
    // Rank, speed, text and visibility sit on the race, while name, country, picture and avatar
    // come from userDetails, where the country is called countryCode. The empty picture reads as
    // none.
    const auto race = SessionLeaderboardEntry::decode(raceJson(
        {{"rank", 1},
         {"wpm", 87.25},
         {"typingTextId", textId},
         {"typingTextTitle", "Home row"},
         {"isPublic", false}},
        {{"displayName", "Ada"}, {"countryCode", "SE"}, {"profilePicture", ""}, {"avatarId", "fox"}}));
    EXPECT_EQ(race.displayName, "Ada");
    EXPECT_EQ(race.country, "se");
    EXPECT_EQ(race.profilePicture, std::nullopt);
    // The id joins rank, user id and text id with hyphens, so one user can appear several times in
    // a board under different ids.
    EXPECT_EQ(race.id(), "1-66666666-6666-4666-8666-666666666666-77777777-7777-4777-8777-777777777777");
    // The race's wpm becomes rankedRecentWpm. 87.25 has an exact float value, so a plain
    // comparison works.
    const auto entry = race.leaderboardEntry();
    EXPECT_EQ(entry.rankedRecentWpm, 87.25F);
    EXPECT_EQ(entry.rank, 1);
    EXPECT_EQ(entry.userId, race.userId);
    EXPECT_EQ(entry.avatarId, "fox");
    EXPECT_FALSE(entry.isPublic);

    // Text that is no UUID drops the text id without failing the race. The id then keeps its last
    // hyphen with nothing after it.
    const auto noText = SessionLeaderboardEntry::decode(raceJson({{"rank", 2}, {"typingTextId", "text"}}));
    EXPECT_EQ(noText.typingTextId, std::nullopt);
    EXPECT_EQ(noText.id(), "2-66666666-6666-4666-8666-666666666666-");
}

TEST(SessionLeaderboardEntry, FailsWithoutARacerIdOrOnAMemberOfAnotherKind) {
    // Missing details, null details, a null id and a malformed id all report this same failure.
    const DecodingFailure notAUser{DecodingError::Kind::dataCorrupted, "Not a user id"};
    for (const char* race :
         {R"({"rank": 1})", R"({"userDetails": null})", R"({"userDetails": {"userId": null}})",
          R"({"userDetails": {"userId": "ada"}})"}) {
        EXPECT_EQ(decodingFailure(SessionLeaderboardEntry::decode, json(race)), notAUser) << race;
    }
    // A numeric typingTextId fails because it is of another kind, whereas the unreadable text in
    // the test above merely read as none.
    for (const auto& race :
         {raceJson({{"wpm", "fast"}}), raceJson({{"typingTextId", 5}}), raceJson({}, {{"displayName", 5}}),
          raceJson({{"joinedDate", "x"}, {"rank", "1"}})}) {
        EXPECT_TRUE(decodingFailure(SessionLeaderboardEntry::decode, race)) << race;
    }
    // A race accepts a speed beyond the float range, and the conversion caps it at the largest
    // float. The same excess in a plain leaderboard entry fails its decoding.
    EXPECT_EQ(SessionLeaderboardEntry::decode(raceJson({{"wpm", 1e300}})).leaderboardEntry().rankedRecentWpm,
              std::numeric_limits<float>::max());
}

TEST(SessionLeaderboard, IsEmptyWithoutTopRacesAndFailsOnOneBadRace) {
    EXPECT_TRUE(SessionLeaderboard::decode(json("{}")).topRaces.empty());
    EXPECT_EQ(SessionLeaderboard::decode({{"topRaces", {raceJson(), raceJson()}}}).topRaces.size(), 2U);
    // The second race has no userDetails, so the board fails even though the first one reads.
    EXPECT_TRUE(
        decodingFailure(SessionLeaderboard::decode, {{"topRaces", {raceJson(), json(R"({"rank": 1})")}}}));
}

TEST(LeaderboardMode, IsBuiltFromItsRawText) {
    EXPECT_EQ(leaderboardMode("ranked"), LeaderboardMode::ranked);
    EXPECT_EQ(leaderboardMode("practice"), LeaderboardMode::practice);
    // The match is case-sensitive, and unknown text gives no mode instead of a default one.
    EXPECT_EQ(leaderboardMode("Ranked"), std::nullopt);
    EXPECT_EQ(rawText(LeaderboardMode::practice), "practice");
}

} // namespace
} // namespace keystrel
