/*
 * Compares the streaming reader of pulled race pages with the plain way of parsing the whole
 * answer and then decoding it. Each sample answer goes through both, and the items, the number of
 * skipped races and the continuation token must match. Further tests fix the streamed values
 * themselves and the split between two kinds of fault: a race that does not read is skipped with a
 * reason, while a broken page or answer throws a DecodingError.
 */
#include "api/races/PulledRacePage.h"
#include "core/DecodingError.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

// The page as the object reader gives it, from a parsed answer.
SyncPage<PulledRace> parsedPage(const std::string& answer) {
    const auto json = nlohmann::json::parse(answer);
    // The order of these checks matters: the JSON value is const, and reading a missing key from a
    // const object is undefined, so contains has to come before the lookup.
    if (!json.is_object() || !json.contains("data") || json["data"].is_null()) {
        throw DecodingError(DecodingError::Kind::keyNotFound, "no data");
    }
    return SyncPage<PulledRace>::decode(json["data"]);
}

std::string answer(const std::string& items, const std::string& more = "") {
    // The meta object comes first and holds members named data and paginationItems as decoys. A
    // reader that matches names without minding their depth would pick those up.
    return R"({"meta": {"data": null, "paginationItems": 5}, "data": {"paginationItems": [)" + items +
           R"(], "continuationToken": "t")" + more + "}}";
}

// The two operations list their members in different orders, and the first has an unknown member
// with containers inside. The nested object holds a second "operations" that must not replace the
// race's own.
constexpr const char* race = R"({"id": "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8", "typingTextContent": "ab",
    "operations": [{"character": "a", "index": 0, "type": 0, "timestamp": 1, "isError": false, "x": [{}]},
                   {"isError": true, "timestamp": 2.0, "type": 1, "index": 1, "character": "b"}],
    "wordsSpeed": [{"word": "ab", "wpMs": 60}], "roundTiming": {"totalTime": "00:00:01"},
    "nested": {"operations": "not the race's"}, "status": "timedout"})";

// Whatever the answer holds, streaming it must give what parsing it whole gives.
TEST(PulledRacePage, ReadsWhatTheObjectReaderReads) {
    // The closing brace is left off so that each case can add its own members before ending the
    // race.
    const std::string otherId = R"({"id": "a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d")";
    // The samples cover absent, null, empty, mistyped and repeated members, and elements that are
    // no races. With a repeated member the last one counts, so a first "data" holding an array
    // does no harm when an object follows, and operations given as a list and then as null end up
    // null.
    const std::string answers[] = {
        answer(race),
        answer(std::string(race) + "," + race),
        answer(otherId + "}"),
        answer(otherId + R"(, "operations": null})"),
        answer(otherId + R"(, "operations": []})"),
        answer(otherId + R"(, "operations": [], "operations": null})"),
        answer(otherId + R"(, "operations": null, "operations": [{"character": "a", "index": 0, "type": 0,
            "timestamp": 1, "isError": false}]})"),
        answer(otherId + R"(, "operations": [{"character": "a"}], "operations": []})"),
        answer(otherId + R"(, "operations": {}})"),
        answer(otherId + R"(, "operations": "none"})"),
        answer(otherId + R"(, "operations": [5]})"),
        answer(otherId + R"(, "operations": [[]]})"),
        answer(otherId + R"(, "operations": [{"character": "a", "index": 0.5, "type": 0, "timestamp": 1,
            "isError": false}]})"),
        answer(otherId + R"(, "operations": [{"character": "a", "index": {}, "type": 0, "timestamp": 1,
            "isError": false}]})"),
        answer(otherId + R"(, "operations": [{"character": null, "index": 0, "type": 0, "timestamp": 1,
            "isError": false}]})"),
        answer(R"({"id": "12345", "operations": [{"character": "a"}]})"),
        answer(std::string(race) + R"(, 5, null, [], "race", )" + otherId + "}"),
        answer(""),
        R"({"data": {}})",
        R"({"data": {"paginationItems": null, "continuationToken": null}})",
        R"({"data": {"paginationItems": [)" + std::string(race) + R"(], "paginationItems": []}})",
        R"({"data": {"paginationItems": [)" + std::string(race) + R"(]}, "data": {"continuationToken": ""}})",
        R"({"data": {"continuationToken": "a", "continuationToken": null, "x": {"continuationToken": 1}}})",
        // The last of a repeated member counts, even where an earlier one could not be read.
        answer(otherId + R"(, "operations": [{"character": "a", "index": 0, "type": 0, "timestamp": 1,
            "isError": "no", "isError": false, "index": "x", "index": 3}]})"),
        answer(otherId + R"(, "operations": [{"character": "a", "index": 0, "type": 0, "timestamp": 1,
            "isError": false, "index": "x"}]})"),
        R"({"data": {"continuationToken": 5, "continuationToken": "t", "paginationItems": 5,
            "paginationItems": [{"id": "a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d"}]}})",
        R"({"data": [{"paginationItems": 1}, [[]]], "data": {"paginationItems": []}})",
    };
    // Skipped races are compared by number and not by text, so the two readers may word their
    // reasons differently.
    for (const auto& text : answers) {
        const auto expected = parsedPage(text);
        const auto streamed = readPulledRacePage(text);
        EXPECT_EQ(streamed.items, expected.items) << text;
        EXPECT_EQ(streamed.skipped.size(), expected.skipped.size()) << text;
        EXPECT_EQ(streamed.continuationToken, expected.continuationToken) << text;
    }
}

TEST(PulledRacePage, ReadsTheStreamedOperationsOfARace) {
    const auto page = readPulledRacePage(answer(race));
    ASSERT_EQ(page.items.size(), 1u);
    // The second operation lands in the right fields despite its shuffled members, and its
    // timestamp of 2.0 reads as the integer 2.
    EXPECT_EQ(page.items[0].operations,
              (std::vector<PulledRace::Operation>{{"a", 0, 0, 1, false}, {"b", 1, 1, 2, true}}));
    EXPECT_EQ(page.items[0].status, 5);
    // The operation lacks isError, so its race is skipped while the page still reads. The reason
    // names the missing key and does not repeat the operation's "secret" character.
    const auto failed = readPulledRacePage(answer(R"({"id": "a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d",
        "operations": [{"character": "secret", "index": 0, "type": 0, "timestamp": 1}]})"));
    EXPECT_TRUE(failed.items.empty());
    EXPECT_EQ(failed.skipped, std::vector<std::string>{"Key not found: \"isError\""});
}

TEST(PulledRacePage, FailsOnAnAnswerWithoutDataOrWithAPageThatDoesNotRead) {
    // These faults concern the answer or the page and not a single race, so nothing can be
    // skipped. Names are case-sensitive, so "Data" does not count as data. A repeated member fails
    // when its last value is bad, as with {} followed by 5. Text after the closing brace fails the
    // answer even though the page before it was complete.
    for (const char* text :
         {"", "{", "[]", "5", R"({})", R"({"data": null})", R"({"Data": {}})", R"({"data": {}, "data": 5})",
          R"({"data": {"continuationToken": "t", "continuationToken": 5}})",
          R"({"data": [{"paginationItems": []}]})", R"({"data": []})", R"({"data": "page"})",
          R"({"data": {"paginationItems": {}}})", R"({"data": {"paginationItems": 5}})",
          R"({"data": {"continuationToken": 5}})", R"({"data": {"continuationToken": []}})",
          R"({"data": {"paginationItems": [}})", R"({"data": {}} trailing)"}) {
        EXPECT_THROW(readPulledRacePage(text), DecodingError) << text;
    }
}

} // namespace
} // namespace keystrel
