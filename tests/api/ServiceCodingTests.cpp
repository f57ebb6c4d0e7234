/*
 * Pins down how values cross the border to the service: dates and request bodies on the way out,
 * dates and answers on the way in, and the culture and method names of the client. An answer is
 * unwrapped by envelopePayload, which hands out its "data". The function decodedPayload also runs
 * a reader over that data. Faults in an answer surface as APIError, whereas a body that cannot be
 * written is a std::invalid_argument.
 */
#include "api/client/APIClient.h"
#include "api/client/ServiceCoding.h"
#include "core/DecodingError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace keystrel {
namespace {

using namespace std::chrono;

// The day must exist, because sys_days does not refuse one past the end of a month: 30 February
// 2024 would become 1 March.
Date utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
    return Date{sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} +
                milliseconds{ms}};
}

TEST(DotNetDate, ReadsTheServiceDateTexts) {
    // An offset is taken away to reach UTC: 03:04:05+02:00 is 01:04:05, and 03:04:05.5-01:30 is
    // 04:34:05.5. No zone means UTC. Fractions count by place, so .1 is 100 milliseconds, and
    // digits past the third are cut.
    const std::vector<std::pair<std::string, std::optional<Date>>> cases{
        {"2024-01-02T03:04:05", utc(2024, 1, 2, 3, 4, 5)},
        {"2024-01-02T03:04:05Z", utc(2024, 1, 2, 3, 4, 5)},
        {"2024-01-02T03:04:05.1234567", utc(2024, 1, 2, 3, 4, 5, 123)},
        {"2024-01-02T03:04:05.1Z", utc(2024, 1, 2, 3, 4, 5, 100)},
        {"2024-01-02T03:04:05.Z", utc(2024, 1, 2, 3, 4, 5)},
        {"2024-01-02T03:04:05+02:00", utc(2024, 1, 2, 1, 4, 5)},
        {"2024-01-02T03:04:05.5-01:30", utc(2024, 1, 2, 4, 34, 5, 500)},
        {"2024-01-02T03:04:05z", std::nullopt},
        {"2024-02-30T03:04:05", std::nullopt},
        {"2024-01-02 03:04:05", std::nullopt},
        {"2024-01-02T24:00:00", std::nullopt},
        {"2024-01-02", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DotNetDate::parse(text), expected) << text;
    }
}

TEST(ServiceDate, WritesWholeSecondsInUtcAndRefusesWhatIsNoDateText) {
    // The 999 milliseconds are dropped, not rounded up to second 10.
    EXPECT_EQ(serviceDateText(utc(2024, 3, 5, 14, 7, 9, 999)), "2024-03-05T14:07:09Z");
    EXPECT_EQ(serviceDate("2024-03-05T14:07:09.250Z"), utc(2024, 3, 5, 14, 7, 9, 250));
    try {
        static_cast<void>(serviceDate("soon"));
        FAIL() << "a text that is no date was read";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
        EXPECT_STREQ(error.what(), "Not a date: soon");
    }
    // A value of the wrong kind is told apart from a text that does not parse, which was
    // dataCorrupted above.
    try {
        static_cast<void>(serviceDate(1709647629));
        FAIL() << "a number was read as a date";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), DecodingError::Kind::typeMismatch);
    }
}

TEST(RequestBody, RefusesWhatJsonCannotCarry) {
    EXPECT_EQ(encodedBody("bare text"), "\"bare text\"");
    // Dumping a NaN with nlohmann::json yields null without an error, so the refusal needs a check
    // of its own.
    EXPECT_THROW(static_cast<void>(encodedBody({{"speed", std::numeric_limits<double>::quiet_NaN()}})),
                 std::invalid_argument);
    // The infinity sits in an array inside the object, so looking at the top members alone would
    // miss it.
    EXPECT_THROW(static_cast<void>(encodedBody({{"runs", {1.0, std::numeric_limits<double>::infinity()}}})),
                 std::invalid_argument);
    // The byte C3 opens a two-byte UTF-8 sequence, and 28 cannot continue it. The library reports
    // this with its own exception type, which is not the std::invalid_argument wanted here.
    EXPECT_THROW(static_cast<void>(encodedBody({{"title", "\xC3\x28"}})), std::invalid_argument);
}

TEST(Envelope, HandsOutItsDataOrRefusesTheAnswer) {
    EXPECT_EQ(envelopePayload(R"({"data": {"a": 1}, "extra": true})"), (nlohmann::json{{"a", 1}}));
    EXPECT_EQ(envelopePayload(R"({"data": {}})"), nlohmann::json::object());
    // An empty object counts as data, but null does not.
    for (const auto* answer : {R"({"data": null})", R"({"value": 1})", "[]", "", "<html>", R"({"data": )"}) {
        // The lambda turns the thrown error into a value, so that its kind and status can be
        // compared. If nothing is thrown it returns an empty optional, which equals no error and
        // fails the check.
        EXPECT_EQ(
            [&] {
                try {
                    static_cast<void>(envelopePayload(answer));
                    return std::optional<APIError>();
                } catch (const APIError& error) {
                    return std::optional(error);
                }
            }(),
            APIError::invalidResponse(200))
            << answer;
    }
}

TEST(Envelope, TurnsAMistypedPayloadIntoAnInvalidAnswer) {
    // A missing "count" makes at throw, and a text makes get throw. Both are exceptions of the
    // JSON library that callers must receive as an APIError.
    const auto readCount = [](const nlohmann::json& data) { return data.at("count").get<int>(); };
    EXPECT_EQ(decodedPayload(R"({"data": {"count": 3}})", readCount, {}), 3);
    EXPECT_THROW(static_cast<void>(decodedPayload(R"({"data": {"count": "three"}})", readCount, {})),
                 APIError);
    EXPECT_THROW(static_cast<void>(decodedPayload(R"({"data": {}})", readCount, {})), APIError);
    // A deeply nested answer is read without running out of stack.
    const std::string deep = R"({"data": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The data is an array, so the reader fails on at("count") once the 100,000 levels have been
    // parsed.
    EXPECT_THROW(static_cast<void>(decodedPayload(deep, readCount, {})), APIError);
}

TEST(APIClient, NamesTheCultureAndTheMethods) {
    // The region is ignored, so de-AT gives de-DE, and case does not matter. An unknown, empty or
    // absent language falls back to en-US.
    const std::vector<std::pair<std::optional<std::string_view>, std::string>> cultures{
        {"de-AT", "de-DE"}, {"ES", "es-ES"},         {"arz", "ar-EG"},
        {"xx", "en-US"},    {std::nullopt, "en-US"}, {"", "en-US"}};
    for (const auto& [language, culture] : cultures) {
        EXPECT_EQ(APIClient::culture(language), culture) << language.value_or("none");
    }
    // The word delete is reserved in C++ and cannot name an enumerator.
    EXPECT_EQ(APIClient::method("DELETE"), APIClient::Method::remove);
    EXPECT_EQ(APIClient::methodText(APIClient::Method::patch), "PATCH");
    // Method names are matched with their case, unlike languages.
    EXPECT_EQ(APIClient::method("get"), std::nullopt);
}

} // namespace
} // namespace keystrel
