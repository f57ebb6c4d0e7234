/*
 * Reads album progress from service JSON and writes the upload that reports an attempt. Reading is
 * forgiving: a step that does not read is dropped, and an unknown run status still counts as an
 * active run, although the state decoders called on their own refuse unknown codes. The writing
 * tests share one sample upload, each altering its own copy, and pin the key order, the form of
 * ids and dates, and the refusal of figures that are not finite.
 */
#include "RecordTestSupport.h"
#include "api/albums/AlbumProgress.h"
#include "api/formats/ServiceJson.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono;

// The id is written last, so an entry with a bad or missing id has to be spelled out without this
// helper. The index must be one digit to complete the final group of the id.
nlohmann::json step(int index, nlohmann::json members = nlohmann::json::object()) {
    members["typingTextId"] = "00000000-0000-4000-8000-00000000000" + std::to_string(index);
    return members;
}

// Builds the same id text as step does, so that both sides of a comparison agree. The parse result
// is dereferenced unchecked, which holds for single-digit indexes.
Uuid textId(int index) {
    return *Uuid::parse("00000000-0000-4000-8000-00000000000" + std::to_string(index));
}

TEST(AlbumProgress, ReadsTheRunStateByTheRunRule) {
    // A run whose status is absent, null or a whole number outside 0 to 3 is taken as active. A
    // status of another type, such as "2" or 1.5, gives no state at all, as does a run that is not
    // an object.
    const struct {
        const char* progress;
        std::optional<AlbumRunState> state;
    } cases[] = {
        {R"({"activeRun": {"status": 2}})", AlbumRunState::completed},
        {R"({"activeRun": {"status": 0}})", AlbumRunState::notStarted},
        {R"({"activeRun": {"status": 3}})", AlbumRunState::abandoned},
        {R"({"activeRun": {}})", AlbumRunState::active},
        {R"({"activeRun": {"status": null}})", AlbumRunState::active},
        {R"({"activeRun": {"status": 7}})", AlbumRunState::active},
        {R"({"activeRun": {"status": -1}})", AlbumRunState::active},
        {R"({"activeRun": {"status": "2"}})", std::nullopt},
        {R"({"activeRun": {"status": 1.5}})", std::nullopt},
        {R"({"activeRun": null})", std::nullopt},
        {R"({"activeRun": [2]})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlbumProgress::decode(json(c.progress)).runState, c.state) << c.progress;
    }
}

TEST(AlbumStates, TravelAsTheirCodesAndRefuseAnyOther) {
    EXPECT_EQ(jsonText(AlbumStepState::locked), "0");
    EXPECT_EQ(jsonText(AlbumStepState::passed), "2");
    EXPECT_EQ(jsonText(AlbumRunState::notStarted), "0");
    EXPECT_EQ(jsonText(AlbumRunState::abandoned), "3");
    // Going through the full lists of states checks that each one written is read back as itself.
    for (const auto state : allAlbumStepStates) {
        EXPECT_EQ(decodeAlbumStepState(nlohmann::json::parse(jsonText(state))), state);
    }
    for (const auto state : allAlbumRunStates) {
        EXPECT_EQ(decodeAlbumRunState(nlohmann::json::parse(jsonText(state))), state);
    }
    EXPECT_EQ(decodeAlbumRunState(json("1")), AlbumRunState::active);
    EXPECT_EQ(decodeAlbumStepState(json("1")), AlbumStepState::ongoing);
    // Step states end at 2 and run states at 3, so the code 3 is refused here but means abandoned
    // for a run, where 4 is the first code too high.
    for (const char* refused : {"3", "-1", "null", "\"1\"", "1.5", "true"}) {
        EXPECT_TRUE(decodingFailure(decodeAlbumStepState, json(refused))) << refused;
    }
    for (const char* refused : {"4", "-1", "null", "\"2\"", "2.5", "{}"}) {
        EXPECT_TRUE(decodingFailure(decodeAlbumRunState, json(refused))) << refused;
    }
}

TEST(AlbumProgress, DropsOnlyTheStepsThatDoNotRead) {
    // Four of the seven entries survive: the malformed id, the bare 5 and the entry without an id
    // are dropped. Inside a kept step a bad member just takes its default, so the state "2" and
    // the unknown state 3 both become locked, and a speed of 1e300, too large for a float, becomes
    // 0.
    const auto progress = AlbumProgress::decode(
        {{"activeRun", {{"status", 1}}},
         {"stepProgresses",
          {step(1, {{"state", 2}, {"attemptsCount", 4}, {"bestWpm", 61.5}, {"bestAccuracy", 97}}),
           step(2),
           {{"typingTextId", "not an id"}},
           5,
           step(4, {{"state", "2"}, {"bestWpm", 1e300}}),
           step(5, {{"state", 3}}),
           {{"state", 1}}}}});
    EXPECT_EQ(progress.runState, AlbumRunState::active);
    EXPECT_EQ(progress.steps, (std::vector<AlbumProgress::Step>{
                                  {textId(1), AlbumStepState::passed, 4, 61.5F, 97.0F},
                                  {textId(2), AlbumStepState::locked, 0, 0, 0},
                                  {textId(4), AlbumStepState::locked, 0, 0, 0},
                                  {textId(5), AlbumStepState::locked, 0, 0, 0},
                              }));
    // The run state is read independently of the steps, so a list without usable steps does not
    // disturb it.
    const auto unlisted =
        AlbumProgress::decode({{"activeRun", {{"status", 2}}}, {"stepProgresses", {{"a", 1}}}});
    EXPECT_EQ(unlisted.runState, AlbumRunState::completed);
    EXPECT_TRUE(AlbumProgress::decode(json(R"({"stepProgresses": {"a": 1}})")).steps.empty());
    // On its own a step without a readable id is a failure; it is the progress decode that turns
    // this into a dropped entry.
    EXPECT_EQ(decodingFailure(AlbumProgress::Step::decode, json(R"({"typingTextId": 5})")),
              (DecodingFailure{DecodingError::Kind::dataCorrupted, "Not a text id"}));
    EXPECT_TRUE(decodingFailure(AlbumProgress::decode, json("null")));
}

AlbumAttemptUpload upload() {
    // The 600 milliseconds are there to show that the written date drops them rather than rounding
    // up.
    const Date at{sys_days{2024y / March / 5} + hours{14} + minutes{7} + seconds{9} + milliseconds{600}};
    const auto run = *Uuid::parse("AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA");
    AlbumAttemptUpload upload;
    upload.albumId = *Uuid::parse("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    // The first id of each record is plain text and is written as it stands, while the ids parsed
    // into Uuid values are written in upper case. The lower-case letters make the two visible in
    // the output.
    upload.stepAttempt = {"bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb",
                          run,
                          *Uuid::parse("cccccccc-cccc-4ccc-8ccc-cccccccccccc"),
                          *Uuid::parse("dddddddd-dddd-4ddd-8ddd-dddddddddddd"),
                          "device-1",
                          at,
                          {42.5F, 212.5F, 60, 300, 10, 50},
                          95.1F};
    // The two empty values are the optional dates, which must be absent from the written text
    // until a test sets them.
    upload.stepProgress = {"cccccccc-cccc-4ccc-8ccc-cccccccccccc",
                           run,
                           textId(1),
                           "Home / row",
                           1,
                           3,
                           42.5F,
                           95.1F,
                           std::nullopt,
                           std::nullopt,
                           at};
    upload.albumRun = {
        "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa", upload.albumId, 2, 1, at, std::nullopt, std::nullopt, at};
    return upload;
}

TEST(AlbumAttemptUpload, WritesItsKeysInOrderWithIdsAsTheServiceReadsThem) {
    // The expected text has no spaces, because the comparison is byte for byte. The time
    // 14:07:09.600 is written as 14:07:09Z, the slash in the title is escaped, and the float 95.1
    // keeps its short form instead of the longer digits it would show when widened to a double.
    EXPECT_EQ(
        jsonText(upload()),
        R"({"albumId":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","stepAttempt":{"id":"bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb",)"
        R"("albumRunId":"AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA","stepId":"CCCCCCCC-CCCC-4CCC-8CCC-CCCCCCCCCCCC",)"
        R"("raceId":"DDDDDDDD-DDDD-4DDD-8DDD-DDDDDDDDDDDD","deviceId":"device-1","createdAt":"2024-03-05T14:07:09Z",)"
        R"("sessionSpeed":{"wpm":42.5,"cpm":212.5,"maxWpm":60,"maxCpm":300,"minWpm":10,"minCpm":50},"accuracy":95.1},)"
        R"("stepProgress":{"id":"cccccccc-cccc-4ccc-8ccc-cccccccccccc","albumRunId":"AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA",)"
        R"("typingTextId":"00000000-0000-4000-8000-000000000001","typingTextTitle":"Home \/ row","state":1,)"
        R"("attemptsCount":3,"bestWpm":42.5,"bestAccuracy":95.1,"createdAt":"2024-03-05T14:07:09Z"},)"
        R"("albumRun":{"id":"aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa","albumId":"3F2504E0-4F89-41D3-9A0C-0305E82C3301",)"
        R"("albumVersion":2,"status":1,"startedAt":"2024-03-05T14:07:09Z","createdAt":"2024-03-05T14:07:09Z"}})");
}

TEST(AlbumAttemptUpload, WritesTheOptionalDatesAndDevicesOnlyWhenPresent) {
    auto complete = upload();
    const Date passed{sys_days{2024y / March / 6}};
    complete.stepProgress.passedAt = passed;
    complete.stepProgress.lastAttemptAt = passed;
    complete.albumRun.endedAt = passed;
    complete.albumRun.deviceId = "device-1";
    // The sample attempt has a device and the sample run has none, so swapping them covers a key
    // that disappears as well as one that appears.
    complete.stepAttempt.deviceId.reset();
    // Parsing the text again lets single keys be checked without depending on their order.
    const auto written = nlohmann::json::parse(jsonText(complete));
    EXPECT_EQ(written["stepProgress"]["passedAt"], "2024-03-06T00:00:00Z");
    EXPECT_EQ(written["stepProgress"]["lastAttemptAt"], "2024-03-06T00:00:00Z");
    EXPECT_EQ(written["albumRun"]["endedAt"], "2024-03-06T00:00:00Z");
    EXPECT_EQ(written["albumRun"]["deviceId"], "device-1");
    EXPECT_FALSE(written["stepAttempt"].contains("deviceId"));
}

TEST(AlbumAttemptUpload, RefusesAFigureThatIsNotFinite) {
    // The pointer to member runs the same check on each figure. A fresh upload per pass matters,
    // since a NaN left over from the first would make the second throw whatever its own figure
    // did.
    for (float AlbumAttemptUpload::Step::*figure :
         {&AlbumAttemptUpload::Step::bestWpm, &AlbumAttemptUpload::Step::bestAccuracy}) {
        auto refused = upload();
        refused.stepProgress.*figure = std::nanf("");
        EXPECT_THROW(static_cast<void>(jsonText(refused)), std::invalid_argument);
    }
    auto refused = upload();
    // Infinity is refused like NaN, also in the speeds nested one level deeper.
    refused.stepAttempt.sessionSpeed.maxWpm = INFINITY;
    EXPECT_THROW(static_cast<void>(jsonText(refused)), std::invalid_argument);
}

} // namespace
} // namespace keystrel
