#include "api/formats/SyncPage.h"
#include "api/races/PulledRace.h"
#include "core/DecodingError.h"

#include <chrono>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono;

constexpr const char* id = "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8";

nlohmann::json withId(nlohmann::json members = nlohmann::json::object()) {
    members["id"] = id;
    return members;
}

PulledRace read(const nlohmann::json& json) {
    return PulledRace::decode(json);
}

TEST(PulledRace, ReadsEveryMember) {
    const auto race = read(nlohmann::json::parse(R"({
        "id": "0F3C2A1B-4D5E-6F70-8192-A3B4C5D6E7F8", "languageCode": "de", "isOffline": false,
        "typingTextContent": "Hallo Welt", "typingTextTitle": "Gruß", "charactersCount": 10, "wordsCount": 2.0,
        "typingTextId": "a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d",
        "wordsSpeed": [{"word": "Hallo", "wpMs": 61.5, "cpMs": 307.5, "sequence": 0}],
        "operations": [{"character": "H", "index": 0, "type": 0, "timestamp": 1200, "isError": false}],
        "mistakes": [{"word": "Welt", "character": "W", "index": 6, "timeSpan": "00:00:02.5000000"}],
        "sessionSpeed": {"wpm": 60, "cpm": 300, "maxWpm": 61.5, "maxCpm": 307.5, "minWpm": 58, "minCpm": 290},
        "syncDate": "2024-08-01T10:15:30.1234567Z", "createdAt": "2024-08-01T10:14:00",
        "startingAt": "2024-08-01T10:14:01Z", "finishedAt": "2024-08-01T10:14:11Z",
        "roundTiming": {"totalTime": "00:00:10", "sectorTimes": ["00:00:04", "00:00:06"]},
        "accuracy": 95.5, "position": 1, "status": "Finished", "unknown": [1, 2]})"));
    const Date day = Date{sys_days{2024y / August / 1}} + hours{10};
    PulledRace expected;
    expected.id = *Uuid::parse(id);
    expected.languageCode = "de";
    expected.isOffline = false;
    expected.typingTextContent = "Hallo Welt";
    expected.typingTextTitle = "Gruß";
    expected.charactersCount = 10;
    expected.wordsCount = 2;
    expected.typingTextId = Uuid::parse("A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D");
    expected.wordsSpeed = {{"Hallo", 61.5F, 307.5F, 0}};
    expected.operations = {{"H", 0, 0, 1200, false}};
    expected.mistakes = {{"Welt", "W", 6, 25'000'000}};
    expected.sessionSpeed = PulledRace::SessionSpeed{60, 300, 61.5F, 307.5F, 58, 290};
    expected.syncDate = day + minutes{15} + seconds{30} + milliseconds{123};
    expected.createdAt = day + minutes{14};
    expected.startingAt = day + minutes{14} + seconds{1};
    expected.finishedAt = day + minutes{14} + seconds{11};
    expected.totalTicks = 100'000'000;
    expected.sectorTicks = {40'000'000, 60'000'000};
    expected.accuracy = 95.5F;
    expected.position = 1;
    expected.status = 3;
    EXPECT_EQ(race, expected);
}

TEST(PulledRace, GivesEveryMissingOrNullMemberItsDefault) {
    PulledRace expected;
    expected.id = *Uuid::parse(id);
    EXPECT_EQ(read(withId()), expected);
    auto nulls = withId();
    for (const char* key :
         {"languageCode", "isOffline", "typingTextContent", "typingTextTitle", "charactersCount",
          "wordsCount", "typingTextId", "wordsSpeed", "operations", "mistakes", "sessionSpeed", "syncDate",
          "createdAt", "startingAt", "finishedAt", "roundTiming", "accuracy", "position", "status"}) {
        nulls[key] = nullptr;
    }
    EXPECT_EQ(read(nulls), expected);
    EXPECT_TRUE(read(withId()).isOffline);
    EXPECT_EQ(read(withId({{"sessionSpeed", nlohmann::json::object()}})).sessionSpeed,
              PulledRace::SessionSpeed{});
    const auto lenient = read(withId(nlohmann::json::parse(R"({
        "mistakes": [{"timeSpan": "abc"}, {}], "wordsSpeed": [{"word": "w"}]})")));
    EXPECT_EQ(lenient.mistakes, (std::vector<PulledRace::Mistake>{{"", "", 0, 0}, {"", "", 0, 0}}));
    EXPECT_EQ(lenient.wordsSpeed, (std::vector<PulledRace::WordSpeed>{{"w", 0, 0, 0}}));
}

TEST(PulledRace, ReadsTheStatusForgivingly) {
    const std::pair<nlohmann::json, int64_t> cases[] = {
        {"Finished", 3},
        {"TimedOut", 5},
        {"WAITINGPLAYERS", 0},
        {"aborted", 4},
        {"waiting players", 3},
        {"4", 3},
        {7, 7},
        {-2, -2},
        {4.0, 4},
        {4.5, 3},
        {1e30, 3},
        {true, 3},
        {nlohmann::json::array(), 3},
    };
    for (const auto& [status, number] : cases) {
        EXPECT_EQ(read(withId({{"status", status}})).status, number) << status.dump();
    }
}

TEST(PulledRace, DropsTheWholeTimingWhenASectorIsMalformed) {
    struct Case {
        const char* timing;
        std::optional<int64_t> total;
        std::vector<int64_t> sectors;
    };
    const Case cases[] = {
        {R"({"totalTime": "00:01:00", "sectorTimes": ["00:00:30", "x"]})", std::nullopt, {}},
        {R"({"totalTime": "1:00", "sectorTimes": ["00:00:30", "00:00:30"]})",
         std::nullopt,
         {300'000'000, 300'000'000}},
        {R"({"totalTime": "00:01:00"})", 600'000'000, {}},
        {R"({"totalTime": "00:01:00", "sectorTimes": null})", 600'000'000, {}},
        {R"({"sectorTimes": ["00:00:30"]})", std::nullopt, {300'000'000}},
        {R"({})", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const auto race = read(withId({{"roundTiming", nlohmann::json::parse(c.timing)}}));
        EXPECT_EQ(race.totalTicks, c.total) << c.timing;
        EXPECT_EQ(race.sectorTicks, c.sectors) << c.timing;
    }
}

TEST(PulledRace, FailsOnAMissingOrMalformedIdOrAMemberOfTheWrongKind) {
    struct Case {
        const char* race;
        const char* error;
    };
    const Case cases[] = {
        {R"({"id": "12345"})", "Not a race id"},
        {R"({})", "Key not found: \"id\""},
        {R"({"id": null})", nullptr},
        {R"({"id": 5})", nullptr},
        {R"({"id": "%s", "typingTextId": "nope"})", "Not a text id"},
        {R"({"id": "%s", "createdAt": "yesterday"})", "Not a date: yesterday"},
        {R"({"id": "%s", "finishedAt": 1722507330})", nullptr},
        {R"({"id": "%s", "typingTextTitle": 5})", nullptr},
        {R"({"id": "%s", "isOffline": "false"})", nullptr},
        {R"({"id": "%s", "charactersCount": 1.5})", nullptr},
        {R"({"id": "%s", "charactersCount": 1e19})", nullptr},
        {R"({"id": "%s", "position": 9223372036854775808})", nullptr},
        {R"({"id": "%s", "accuracy": 1e39})", nullptr},
        {R"({"id": "%s", "accuracy": "95"})", nullptr},
        {R"({"id": "%s", "operations": {}})", nullptr},
        {R"({"id": "%s", "operations": [null]})", nullptr},
        {R"({"id": "%s", "operations": [{"character": "a", "index": 0, "type": 0, "timestamp": 1}]})",
         "Key not found: \"isError\""},
        {R"({"id": "%s", "operations": [{"character": "a", "index": 0, "type": 0, "timestamp": null,
            "isError": false}]})",
         nullptr},
        {R"({"id": "%s", "wordsSpeed": [{"wpMs": "fast"}]})", nullptr},
        {R"({"id": "%s", "roundTiming": "00:01:00"})", nullptr},
        {R"({"id": "%s", "roundTiming": {"totalTime": 60}})", nullptr},
        {R"({"id": "%s", "roundTiming": {"totalTime": 60, "sectorTimes": ["x"]}})", nullptr},
        {R"({"id": "%s", "roundTiming": {"sectorTimes": [30]}})", nullptr},
        {R"({"id": "%s", "sessionSpeed": 60})", nullptr},
        {R"([])", nullptr},
    };
    for (const auto& c : cases) {
        std::string text = c.race;
        if (auto at = text.find("%s"); at != std::string::npos) {
            text.replace(at, 2, id);
        }
        try {
            (void)read(nlohmann::json::parse(text));
            ADD_FAILURE() << text;
        } catch (const DecodingError& error) {
            if (c.error) {
                EXPECT_STREQ(error.what(), c.error) << text;
            }
        }
    }
}

TEST(PulledRace, KeepsTheRestOfAPageWhoseRecordFailsAndSaysWhy) {
    const auto page = SyncPage<PulledRace>::decode(nlohmann::json::parse(R"({
        "paginationItems": [
            {"id": "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8", "typingTextContent": "secret words"},
            {"id": "12345", "typingTextContent": "secret words"},
            {"id": "a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d", "operations": [{"character": "secret"}]},
            "not a race",
            {"id": "11111111-2222-4333-8444-555555555555"}],
        "continuationToken": "next", "total": 5})"));
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[0].typingTextContent, "secret words");
    EXPECT_EQ(page.items[1].id, Uuid::parse("11111111-2222-4333-8444-555555555555"));
    ASSERT_EQ(page.skipped.size(), 3u);
    EXPECT_EQ(page.skipped[0], "Not a race id");
    for (const auto& reason : page.skipped) {
        EXPECT_EQ(reason.find("secret"), std::string::npos) << reason;
    }
    EXPECT_TRUE(page.hasMore());
    EXPECT_EQ(page.continuationToken, "next");
}

TEST(PulledRace, ReadsAPageWithoutItemsOrTokenAsTheLastPage) {
    for (const char* data : {R"({})", R"({"paginationItems": null, "continuationToken": null})",
                             R"({"paginationItems": [], "continuationToken": ""})"}) {
        const auto page = SyncPage<PulledRace>::decode(nlohmann::json::parse(data));
        EXPECT_TRUE(page.items.empty()) << data;
        EXPECT_TRUE(page.skipped.empty()) << data;
        EXPECT_FALSE(page.hasMore()) << data;
    }
    for (const char* data : {R"([])", R"({"paginationItems": {}})", R"({"continuationToken": 5})"}) {
        EXPECT_THROW(SyncPage<PulledRace>::decode(nlohmann::json::parse(data)), DecodingError) << data;
    }
}

} // namespace
} // namespace keystrel
