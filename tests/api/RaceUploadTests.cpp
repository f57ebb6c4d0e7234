/*
 * Checks how finished races become the JSON body of a push. upload() builds one fully filled race,
 * and the tests copy it, change a few members and hand lists of races to RacePushBody::of. The
 * result has three parts that are checked together: the JSON array, the ids that went into it, and
 * the races left out with a reason. The first test compares the text byte for byte, so key order,
 * escaping and number form count; the second parses the JSON again because there just the presence
 * of members matters.
 */
#include "api/races/RaceUpload.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace keystrel {
namespace {

using namespace std::chrono;

// Serves as both the race's id and its text's id. The expected JSON has the first in lower case
// and the second in upper case, so the two must not share one way of writing.
const Uuid raceId = *Uuid::parse("0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8");
const Uuid userId = *Uuid::parse("a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d");
const Date august1 = Date{sys_days{2024y / August / 1}};

// Gives a race that can be written, with the optional startingAt, position and abortingAt left
// unset. The slash and quotes in the text are there to show up escaped in the JSON.
RaceUpload upload() {
    RaceUpload race;
    race.id = raceId;
    race.userId = userId;
    race.languageCode = "en";
    race.languageName = "English";
    race.isOffline = false;
    race.typingTextContent = "a/b \"c\"";
    race.typingTextTitle = "Title";
    race.charactersCount = 7;
    race.wordsCount = 2;
    race.typingTextId = raceId;
    race.wordsSpeed = {RaceWordSpeed::of({"a/b", 60.0F, 300.0F, 1})};
    race.operations = {RaceOperation::of({"a", 0, TypingOperationType::write, 1200, false, 0}),
                       RaceOperation::of({"x", 1, TypingOperationType::remove, 2400, true, 1})};
    // A tick is 100 ns, so 25'000'000 ticks are 2.5 s and are written as "00:00:02.5000000".
    race.mistakes = {RaceMistake::of({"a/b", "b", 2, TimeSpan{25'000'000}})};
    // 0.1F has no exact binary form. It must come out as 0.1, not with the extra digits that
    // widening it to double would show.
    race.sessionSpeed = {57.5F, 287.5F, 60.0F, 300.0F, 0.1F, 0.5F};
    // The fractions of both dates are cut off, not rounded: 10:15:30.750 is sent as 10:15:30Z.
    race.createdAt = august1 + hours{10} + minutes{15} + seconds{30} + milliseconds{750};
    race.finishedAt = august1 + hours{10} + minutes{16} + seconds{43} + milliseconds{250};
    // The sectors add up to the total: 30 s + 43.25 s = 73.25 s, written as "00:01:13.2500000". A
    // span of whole seconds has no fraction, so the first sector is "00:00:30".
    race.roundTiming = {732'500'000, {300'000'000, 432'500'000}};
    race.accuracy = 97.25F;
    race.signature = "c2lnbmVk";
    return race;
}

TEST(RaceUpload, WritesEveryKeyInTheServicesForm) {
    // The status of 3 is not set by upload(); it comes from the code under test or from a default
    // of RaceUpload.
    const std::string expected =
        R"({"id":"0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8","userId":"A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D",)"
        R"("languageCode":"en","languageName":"English","isOffline":false,"typingTextContent":"a\/b \"c\"",)"
        R"("typingTextTitle":"Title","charactersCount":7,"wordsCount":2,)"
        R"("typingTextId":"0F3C2A1B-4D5E-6F70-8192-A3B4C5D6E7F8",)"
        R"("wordsSpeed":[{"word":"a\/b","wpMs":60,"cpMs":300,"sequence":1}],)"
        R"("operations":[{"character":"a","index":0,"type":0,"timestamp":1200,"isError":false},)"
        R"({"character":"x","index":1,"type":1,"timestamp":2400,"isError":true}],)"
        R"("mistakes":[{"word":"a\/b","character":"b","index":2,"timeSpan":"00:00:02.5000000"}],)"
        R"("sessionSpeed":{"wpm":57.5,"cpm":287.5,"maxWpm":60,"maxCpm":300,"minWpm":0.1,"minCpm":0.5},)"
        R"("createdAt":"2024-08-01T10:15:30Z","finishedAt":"2024-08-01T10:16:43Z",)"
        R"("roundTiming":{"totalTime":"00:01:13.2500000","sectorTimes":["00:00:30","00:00:43.2500000"]},)"
        R"("accuracy":97.25,"status":3,"signature":"c2lnbmVk"})";
    const auto body = RacePushBody::of({upload()});
    EXPECT_EQ(body.json, "[" + expected + "]");
    EXPECT_EQ(body.sent, std::vector<Uuid>{raceId});
    EXPECT_TRUE(body.unwritable.empty());
}

TEST(RaceUpload, WritesTheOptionalMembersOnlyWithAValueAndEmptyListsAsSuch) {
    auto race = upload();
    // An empty list must still be written as [], while an optional member without a value loses
    // its key altogether.
    race.wordsSpeed.clear();
    race.operations.clear();
    race.mistakes.clear();
    race.roundTiming.sectorTicks.clear();
    auto plain = nlohmann::json::parse(RacePushBody::of({race}).json).at(0);
    EXPECT_FALSE(plain.contains("startingAt"));
    EXPECT_FALSE(plain.contains("position"));
    EXPECT_FALSE(plain.contains("abortingAt"));
    EXPECT_EQ(plain["wordsSpeed"], nlohmann::json::array());
    EXPECT_EQ(plain["operations"], nlohmann::json::array());
    EXPECT_EQ(plain["mistakes"], nlohmann::json::array());
    EXPECT_EQ(plain["roundTiming"]["sectorTimes"], nlohmann::json::array());

    // 5.999 s after midnight becomes 00:00:05Z, which again shows cutting instead of rounding.
    race.startingAt = august1 + seconds{5} + milliseconds{999};
    race.position = 2;
    auto full = nlohmann::json::parse(RacePushBody::of({race}).json).at(0);
    EXPECT_EQ(full["startingAt"], "2024-08-01T00:00:05Z");
    EXPECT_EQ(full["position"], 2);
}

// One race that cannot be written must not keep the others from the push.
TEST(RaceUpload, LeavesOutAndNamesOnlyTheRacesThatCannotBeWritten) {
    const Uuid secondId = *Uuid::parse("11111111-2222-4333-8444-555555555555");
    const Uuid thirdId = *Uuid::parse("66666666-7777-4888-9999-aaaaaaaaaaaa");
    auto infinite = upload();
    infinite.id = secondId;
    infinite.sessionSpeed.maxWpm = std::numeric_limits<float>::infinity();
    auto notText = upload();
    notText.id = thirdId;
    // 0xC3 opens a two-byte UTF-8 sequence, and with no second byte the string is not valid UTF-8.
    notText.operations[0].character = "\xC3";
    // This race keeps raceId, the same id as the good one, so just its reason tells it apart
    // below.
    auto nan = upload();
    nan.wordsSpeed[0].cpm = std::numeric_limits<float>::quiet_NaN();

    // The good race stands between the bad ones, so a failure before or after it must not disturb
    // the array. The bad ones are reported in the order they were passed.
    const auto body = RacePushBody::of({infinite, upload(), notText, nan});
    EXPECT_EQ(body.sent, std::vector<Uuid>{raceId});
    EXPECT_EQ(body.json, RacePushBody::of({upload()}).json);
    ASSERT_EQ(body.unwritable.size(), 3u);
    EXPECT_EQ(body.unwritable[0].raceId, secondId);
    EXPECT_EQ(body.unwritable[0].reason, "The value of \"maxWpm\" is not a finite number");
    EXPECT_EQ(body.unwritable[1].raceId, thirdId);
    // The reason names the JSON key, cpMs, and not the C++ member cpm.
    EXPECT_EQ(body.unwritable[2].reason, "The value of \"cpMs\" is not a finite number");

    // With no race left the body is still a valid, empty array.
    const auto none = RacePushBody::of({infinite});
    EXPECT_EQ(none.json, "[]");
    EXPECT_TRUE(none.sent.empty());
}

} // namespace
} // namespace keystrel
