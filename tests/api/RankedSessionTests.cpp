/*
 * Checks the decoding of a ranked session, which is a text and perhaps the best run on it, and the
 * query that asks for one. The helpers wrap a fragment of JSON in a valid answer, so a test spells
 * out just the part it is about. The cases draw the line between data that is dropped, such as a
 * racer's unreadable picture or a malformed timing, and data that fails the whole decoding with a
 * DecodingError, such as a missing text or a member of the wrong kind.
 */
#include "QueryItems.h"
#include "api/ranked/RankedSession.h"
#include "api/ranked/RankedStartQuery.h"
#include "core/DecodingError.h"

#include <gtest/gtest.h>
#include <limits>

namespace keystrel {
namespace {

constexpr const char* textId = "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8";

// Pastes textRace in unquoted, so it must be a complete JSON value: an object, null or a quoted
// string.
RankedSession read(const std::string& textRace) {
    return RankedSession::decode(nlohmann::json::parse(std::string(R"({"typingText": {"id": ")") + textId +
                                                       R"(", "text": "a b"}, "textRace": )" + textRace +
                                                       "}"));
}

// Adds the empty userDetails without which a best run does not decode. The members follow a comma,
// so an empty string here would make the JSON invalid.
BestRun bestRun(const std::string& members) {
    return read(R"({"userDetails": {}, )" + members + "}").best.value();
}

TEST(RankedSession, ReadsTheTextAndTheBestRunWithItsRacer) {
    const auto session = read(R"({
        "userDetails": {"userId": "A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D", "displayName": "Ana",
                        "countryCode": "DE", "profilePicture": "https://pictures.example/a%20b.png?s=2",
                        "wpm": 88.5, "avatarId": "fox"},
        "wpm": 87.25,
        "operations": [{"character": "a", "index": 0, "type": 0, "timestamp": 100, "isError": false},
                       {"character": "a", "index": 0, "type": 1, "timestamp": 200, "isError": true}],
        "roundTiming": {"totalTime": "00:00:12.5000000", "sectorTimes": ["00:00:06", "00:00:06.5000000"]}})");
    EXPECT_EQ(session.text.id, Uuid::parse(textId));
    EXPECT_EQ(session.text.text, "a b");
    // The country code is turned to lower case, DE to de. The racer's speed, 88.5, and the run's,
    // 87.25, are separate values. Times are ticks of 100 ns: 12.5 s is 125'000'000, and the
    // sectors are 6 s and 6.5 s.
    const BestRun expected{{Uuid::parse("a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d"), "Ana", "de",
                            "https://pictures.example/a%20b.png?s=2", 88.5F, "fox"},
                           87.25F,
                           {{"a", 0, 0, 100, false}, {"a", 0, 1, 200, true}},
                           125'000'000,
                           {60'000'000, 65'000'000}};
    EXPECT_EQ(session.best, expected);
}

TEST(RankedSession, ReadsAnAnswerWithoutABestRun) {
    // A null textRace and a missing one mean the same: no best run, and no failure.
    EXPECT_FALSE(read("null").best);
    const auto session = RankedSession::decode(
        nlohmann::json::parse(std::string(R"({"typingText": {"id": ")") + textId + R"("}})"));
    EXPECT_FALSE(session.best);
    // The unknown member is ignored, so this run has nothing but an empty racer and everything
    // else keeps its default.
    const auto bare = bestRun("\"x\": 1");
    EXPECT_EQ(bare,
              (BestRun{{std::nullopt, "", "", std::nullopt, 0, std::nullopt}, 0, {}, std::nullopt, {}}));
}

TEST(RankedSession, LeavesOutARacersIdOrPictureThatDoesNotRead) {
    // Both values are strings, so the kind is right and just the content does not read. A userId
    // that is a number fails the decoding instead, as a later test shows.
    const auto racer =
        read(R"({"userDetails": {"userId": "12345", "profilePicture": "not a url"}})").best->racer;
    EXPECT_FALSE(racer.userId);
    EXPECT_FALSE(racer.profilePicture);
    // The last three break the form of a URL: angle brackets in the path, an escape whose digits
    // are not hexadecimal, and an escape cut short after one digit.
    for (const char* picture : {"", "http://a/<b>", "https://a/%zz", "https://a/%4"}) {
        nlohmann::json details{{"profilePicture", picture}};
        EXPECT_FALSE(read(nlohmann::json{{"userDetails", details}}.dump()).best->racer.profilePicture)
            << picture;
    }
}

TEST(RankedSession, DropsTheBestRunsTimingWhenASectorIsMalformed) {
    struct Case {
        const char* timing;
        std::optional<int64_t> total;
        std::vector<int64_t> sectors;
    };
    // The two parts depend on each other in one direction. A bad total leaves the sectors
    // standing, but a bad sector, here 61 seconds, takes the good total of 3 s with it. Missing
    // sectors are no fault and leave an empty list.
    const Case cases[] = {
        {R"({"totalTime": "bad", "sectorTimes": ["00:00:01", "00:00:02"]})",
         std::nullopt,
         {10'000'000, 20'000'000}},
        {R"({"totalTime": "00:00:03", "sectorTimes": ["00:00:01", "00:00:61"]})", std::nullopt, {}},
        {R"({"totalTime": "00:00:03"})", 30'000'000, {}},
        {"null", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const auto run = bestRun(std::string(R"("roundTiming": )") + c.timing);
        EXPECT_EQ(run.totalTicks, c.total) << c.timing;
        EXPECT_EQ(run.sectorTicks, c.sectors) << c.timing;
    }
}

TEST(RankedSession, FailsWithoutItsTextOrRacerOrOnAMemberOfTheWrongKind) {
    // The id "12345" is what fails the third case: a text with a valid id and no other member
    // reads, as an earlier test shows.
    for (const char* data : {R"({})", R"({"typingText": null})", R"({"typingText": {"id": "12345"}})",
                             R"({"typingText": []})", R"([])"}) {
        EXPECT_THROW(RankedSession::decode(nlohmann::json::parse(data)), DecodingError) << data;
    }
    // 1e40 is valid JSON but lies beyond the largest float, about 3.4e38. One operation that lacks
    // members fails the whole run instead of being skipped.
    for (const char* textRace :
         {R"({})", R"({"userDetails": null})", R"("best")", R"({"userDetails": {"userId": 5}})",
          R"({"userDetails": {"countryCode": 49}})", R"({"userDetails": {"wpm": "fast"}})",
          R"({"userDetails": {}, "wpm": 1e40})", R"({"userDetails": {}, "operations": [{"character": "a"}]})",
          R"({"userDetails": {}, "roundTiming": {"sectorTimes": "00:00:01"}})"}) {
        EXPECT_THROW(read(textRace), DecodingError) << textRace;
    }
}

TEST(RankedSession, SendsTheLanguageAndTheSpeedInTheServicesNumberForm) {
    using testing::QueryPairs;
    using testing::queryPairs;
    EXPECT_EQ(queryPairs(rankedStartQuery("en", 42.0F)), (QueryPairs{{"languageCode", "en"}, {"wpm", "42"}}));
    EXPECT_EQ(queryPairs(rankedStartQuery("de", 87.5F)),
              (QueryPairs{{"languageCode", "de"}, {"wpm", "87.5"}}));
    // JSON-style numbers have no form for these values, so each of them is sent as 0.
    for (const float speed : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(rankedStartQuery("en", speed).back().value, "0");
    }
}

} // namespace
} // namespace keystrel
