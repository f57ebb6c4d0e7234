/*
 * Checks how one JSON object of the service becomes a ServerText and how SyncPage gathers such
 * objects into a page. Most cases go through read, which adds a valid id to a few members, so a
 * throw or a wrong value comes from the members under test. A bad object decoded alone throws a
 * DecodingError. Inside a page it costs that one item and leaves its message in skipped.
 */
#include "api/formats/SyncPage.h"
#include "api/ranked/ServerText.h"
#include "core/DecodingError.h"

#include <chrono>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono;

constexpr const char* id = "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8";

// The id is set after parsing, so it replaces one given in members. The text must hold a JSON
// object, since indexing an array or a number by a key throws.
ServerText read(const char* members) {
    auto json = nlohmann::json::parse(members);
    json["id"] = id;
    return ServerText::decode(json);
}

TEST(ServerText, ReadsEveryMember) {
    // The id is in capitals here and in small letters in the constant, so the equality also shows
    // that case does not matter.
    const auto text = ServerText::decode(nlohmann::json::parse(R"({
        "id": "0F3C2A1B-4D5E-6F70-8192-A3B4C5D6E7F8", "title": "T", "text": "Hola mundo", "author": "A",
        "languageCode": "es", "language": {"code": "de"}, "timeInSeconds": 60, "isSingleWord": true,
        "isForUser": true, "isDeleted": true, "deletedAt": "2024-08-02T00:00:00Z",
        "createdAt": "2024-08-01T00:00:00Z", "lastModifiedAt": "2024-08-01T12:00:00.5Z",
        "syncDate": "2024-08-03T00:00:00.1234567", "charactersCount": 10, "wordsCount": 2,
        "sectors": [5], "importantWords": ["mundo"], "sequence": 3, "conditions": {}})"));
    const Date day = Date{sys_days{2024y / August / 1}};
    // The values go by position, so a field moved in ServerText must move here too. The nested
    // "de" loses to languageCode, and the fraction .1234567 is cut to 123 milliseconds.
    ServerText expected{*Uuid::parse(id),
                        "T",
                        "Hola mundo",
                        "A",
                        "es",
                        60,
                        true,
                        true,
                        true,
                        day + days{1},
                        day,
                        day + hours{12} + milliseconds{500},
                        day + days{2} + milliseconds{123},
                        10,
                        2,
                        {5},
                        {"mundo"}};
    EXPECT_EQ(text, expected);
}

TEST(ServerText, GivesMissingOrNullMembersTheirDefaults) {
    ServerText expected;
    expected.id = *Uuid::parse(id);
    EXPECT_EQ(read("{}"), expected);
    EXPECT_EQ(read(R"({"title": null, "text": null, "author": null, "languageCode": null, "language": null,
        "timeInSeconds": null, "isSingleWord": null, "isForUser": null, "isDeleted": null, "deletedAt": null,
        "createdAt": null, "lastModifiedAt": null, "syncDate": null, "charactersCount": null,
        "wordsCount": null, "sectors": null, "importantWords": null})"),
              expected);
    // A null inside sectors is dropped, while a null inside importantWords is an error, as a later
    // test shows.
    EXPECT_EQ(read(R"({"sectors": [10, null, 25]})").sectors, (std::vector<int64_t>{10, 25}));
}

TEST(ServerText, TakesTheLanguageFromTheNestedObjectOnlyWithoutACode) {
    // A languageCode that is a string decides, even when it is empty. With null or no member the
    // nested code is used, and a nested value of the wrong kind gives an empty code instead of an
    // error.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"language": {"code": "de"}})", "de"},
        {R"({"languageCode": "", "language": {"code": "de"}})", ""},
        {R"({"languageCode": null, "language": {"code": "de"}})", "de"},
        {R"({"language": "de"})", ""},
        {R"({"language": {"code": 5}})", ""},
        {R"({"language": {}})", ""},
        {R"({"languageCode": "ar", "language": 7})", "ar"},
    };
    for (const auto& [members, code] : cases) {
        EXPECT_EQ(read(members).languageCode, code) << members;
    }
}

TEST(ServerText, FailsOnABadIdOrAMemberOfTheWrongKind) {
    EXPECT_THROW(ServerText::decode(nlohmann::json::parse(R"({"title": "T"})")), DecodingError);
    try {
        (void)ServerText::decode(nlohmann::json::parse(R"({"id": "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f"})"));
        ADD_FAILURE();
    } catch (const DecodingError& error) {
        // The id above is one digit short, and the message does not repeat it.
        EXPECT_STREQ(error.what(), "Not a text id");
    }
    // Numbers must be whole and in range: 1e20 exceeds even a 64-bit integer, which ends near
    // 9.2e18. A 0 is no boolean, and a date needs its time.
    for (const char* members :
         {R"({"title": 5})", R"({"timeInSeconds": "60"})", R"({"timeInSeconds": 0.5})", R"({"isDeleted": 0})",
          R"({"createdAt": "2024-08-01"})", R"({"sectors": ["5"]})", R"({"sectors": {}})",
          R"({"importantWords": [null]})", R"({"wordsCount": 1e20})", R"({"languageCode": ["en"]})"}) {
        EXPECT_THROW(read(members), DecodingError) << members;
    }
}

TEST(ServerText, KeepsTheReadableTextsOfAPage) {
    const auto page = SyncPage<ServerText>::decode(nlohmann::json::parse(R"({"paginationItems": [
        {"id": "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8", "text": "kept"},
        {"id": "not-an-id", "text": "private words"},
        {"id": "a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d", "title": 5}]})"));
    // An assertion that stops the test, because the next line indexes the first item.
    ASSERT_EQ(page.items.size(), 1u);
    EXPECT_EQ(page.items[0].text, "kept");
    // The messages keep the order of the items and quote neither the bad id nor the text beside
    // it.
    EXPECT_EQ(page.skipped, (std::vector<std::string>{"Not a text id", "Expected a string for \"title\""}));
    EXPECT_FALSE(page.hasMore());
}

} // namespace
} // namespace keystrel
