/*
 * Checks the JSON form of telemetry envelopes in both directions. The parameterised test builds an
 * envelope of some kind, compares its encoding with a literal text and decodes that text back to
 * an equal envelope. The tests after it cover lists as a whole: order, the empty list, values that
 * cannot be encoded, and malformed input, where one bad envelope fails the entire list. Expected
 * texts are exact, so a change to member order or number format shows up here.
 */
#include "TelemetryTestSupport.h"
#include "telemetry/TelemetryEnvelopeBuilder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using Envelope = TelemetryEnvelope;
using testing::fixedTime;

constexpr auto key = "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8";

// Puts the data of a case into the envelope parts that all cases share, as a list of one. The key,
// time and tags written here must agree with those the parameterised test passes to the builder.
std::string wrapped(const std::string& suffix, const std::string& data) {
    return std::string(R"([{"name":"Microsoft.ApplicationInsights.0f3c2a1b4d5e6f708192a3b4c5d6e7f8.)") +
           suffix + R"(","time":"2024-03-01T09:05:07.042Z","iKey":"0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8",)" +
           R"("tags":{"ai.device.os":"Linux","ai.session.id":"S1"},"data":)" + data + "}]";
}

// One envelope to build and the exact text it must encode to. The label becomes part of the test's
// name, so it must be unique and free of blanks and punctuation.
struct CodingCase {
    const char* label;
    Envelope::Kind kind;
    TelemetryProperties properties;
    std::string json;
};

class EnvelopeCoding : public ::testing::TestWithParam<CodingCase> {};

TEST_P(EnvelopeCoding, EncodesByteForByteAndDecodesBack) {
    const auto& item = GetParam();
    // The session tag is passed first, but the expected text has "ai.device.os" before
    // "ai.session.id": tags come out sorted by name, whatever order they were given in.
    auto envelope = buildTelemetryEnvelope(
        item.kind, key, fixedTime(), {{"ai.session.id", "S1"}, {"ai.device.os", "Linux"}}, item.properties);
    auto json = encodeTelemetryEnvelopes({envelope});
    // Compared as text and not as parsed JSON, which would hide differences in member order or in
    // 3 against 3.0.
    EXPECT_EQ(json, item.json);
    // Decoding has to restore the optional fields as well, including those that are absent, for
    // the envelopes to be equal.
    EXPECT_EQ(decodeTelemetryEnvelopes(json), std::vector{envelope});
}

// Measurements are given as wpm, errors and come out sorted as errors, wpm, with the whole number
// 3 written as 3.0. Severities are written as numbers: warning is 2, error 3 and critical 4.
// Optional parts without a value, such as properties, measurements or a stack, are left out
// instead of being written as null or empty. The trace case also shows that the builder has
// already redacted the address before encoding.
INSTANTIATE_TEST_SUITE_P(
    EachKind, EnvelopeCoding,
    ::testing::Values(
        CodingCase{"Event",
                   Envelope::EventKind{"SessionCompleted", {{"wpm", 61.5}, {"errors", 3}}},
                   {{"Language", "en"}},
                   wrapped("Event",
                           R"({"baseType":"EventData","baseData":{"ver":2,"name":"SessionCompleted",)"
                           R"("properties":{"Language":"en"},"measurements":{"errors":3.0,"wpm":61.5}}})")},
        CodingCase{"EventWithoutMeasurementsOrProperties",
                   Envelope::EventKind{"AppStarted", {}},
                   {},
                   wrapped("Event", R"({"baseType":"EventData","baseData":{"ver":2,"name":"AppStarted"}})")},
        CodingCase{"Trace",
                   Envelope::TraceKind{"Mailed a@b.com", Envelope::Severity::critical},
                   {},
                   wrapped("Message", R"({"baseType":"MessageData","baseData":{"ver":2,)"
                                      R"("message":"Mailed [email]","severityLevel":4}})")},
        CodingCase{"Metric",
                   Envelope::MetricKind{"QueueDepth", 3},
                   {{"Area", "sync"}},
                   wrapped("Metric",
                           R"({"baseType":"MetricData","baseData":{"ver":2,"properties":{"Area":"sync"},)"
                           R"("metrics":[{"name":"QueueDepth","kind":0,"value":3.0,"count":1}]}})")},
        CodingCase{
            "Exception",
            Envelope::ExceptionKind{
                {1, 0, "keystrel::APIError", "Pushing a text failed: \"quoted\"", true,
                 "frame one\nframe two",
                 std::vector{Envelope::StackFrame{0, "main + 0x10", "keystrel 1A2B", "main.cpp", 12}}},
                Envelope::Severity::error},
            {{"Context", "Pushing a text failed"}},
            wrapped(
                "Exception",
                R"({"baseType":"ExceptionData","baseData":{"ver":2,"severityLevel":3,)"
                R"("properties":{"Context":"Pushing a text failed"},"exceptions":[{"id":1,"outerId":0,)"
                R"("typeName":"keystrel::APIError","message":"Pushing a text failed: \"quoted\"",)"
                R"("hasFullStack":true,"stack":"frame one\nframe two","parsedStack":[{"level":0,)"
                R"("method":"main + 0x10","assembly":"keystrel 1A2B","fileName":"main.cpp","line":12}]}]}})")},
        CodingCase{"ExceptionWithoutStack",
                   Envelope::ExceptionKind{
                       {1, 0, "Hang", "The app did not respond for 2 s", false, std::nullopt, std::nullopt},
                       Envelope::Severity::warning},
                   {},
                   wrapped("Exception",
                           R"({"baseType":"ExceptionData","baseData":{"ver":2,"severityLevel":2,)"
                           R"("exceptions":[{"id":1,"outerId":0,"typeName":"Hang",)"
                           R"("message":"The app did not respond for 2 s","hasFullStack":false}]}})")}),
    [](const auto& info) { return info.param.label; });

TEST(EnvelopeLists, ListsKeepTheirOrderAndEmptyListsAreEmptyArrays) {
    auto first = buildTelemetryEnvelope(Envelope::EventKind{"First", {}}, key, fixedTime(), {}, {});
    auto second = buildTelemetryEnvelope(Envelope::EventKind{"Second", {}}, key, fixedTime(), {}, {});
    EXPECT_EQ(decodeTelemetryEnvelopes(encodeTelemetryEnvelopes({first, second})),
              (std::vector{first, second}));
    // An empty list is still valid JSON, so a reader needs no special case for it.
    EXPECT_EQ(encodeTelemetryEnvelopes({}), "[]");
}

TEST(EnvelopeLists, RefusesValuesThatJSONCannotHold) {
    // Building accepts these values; the error comes from the encoder. JSON has no notation for
    // NaN or infinity, and the byte FF in the third envelope's name is not valid UTF-8.
    auto event = buildTelemetryEnvelope(Envelope::EventKind{"E", {{"wpm", NAN}}}, key, fixedTime(), {}, {});
    auto metric = buildTelemetryEnvelope(Envelope::MetricKind{"M", INFINITY}, key, fixedTime(), {}, {});
    auto invalidText = buildTelemetryEnvelope(Envelope::EventKind{"E\xFF", {}}, key, fixedTime(), {}, {});
    // Each envelope is encoded in a list of its own, so one failure cannot stand in for another.
    for (const auto& envelope : {event, metric, invalidText}) {
        EXPECT_THROW(static_cast<void>(encodeTelemetryEnvelopes({envelope})), TelemetryError);
    }
}

TEST(EnvelopeLists, DecodingFailsTheWholeListForOneBadEnvelope) {
    auto good = encodeTelemetryEnvelopes(
        {buildTelemetryEnvelope(Envelope::EventKind{"E", {}}, key, fixedTime(), {}, {})});
    // Removes the opening and closing brackets of the one-element list, leaving the bare object to
    // be put into a new list.
    auto goodObject = good.substr(1, good.size() - 2);
    // In order, these lack the data member, lack the version, give the version as text instead of
    // a number, and give a tag a number instead of text.
    for (
        const std::string bad : {
            R"({"name":"n","time":"t","iKey":"k","tags":{}})",
            R"({"name":"n","time":"t","iKey":"k","tags":{},"data":{"baseType":"EventData","baseData":{}}})",
            R"({"name":"n","time":"t","iKey":"k","tags":{},"data":{"baseType":"EventData","baseData":{"ver":"2"}}})",
            R"({"name":"n","time":"t","iKey":"k","tags":{"a":1},"data":{"baseType":"E","baseData":{"ver":2}}})",
        }) {
        // The good envelope comes first, so a decoder that returned what it had read up to the
        // error would fail this test.
        EXPECT_THROW(static_cast<void>(decodeTelemetryEnvelopes("[" + goodObject + "," + bad + "]")),
                     TelemetryError)
            << bad;
    }
    EXPECT_THROW(static_cast<void>(decodeTelemetryEnvelopes("not json")), TelemetryError);
    // Valid JSON, but an object where a list is required.
    EXPECT_THROW(static_cast<void>(decodeTelemetryEnvelopes("{}")), TelemetryError);
}

TEST(EnvelopeLists, DecodingIgnoresUnknownMembers) {
    // There is an unknown member at two depths, "extra" in the envelope and "future" in its base
    // data, so data with added members can still be read.
    auto decoded = decodeTelemetryEnvelopes(
        R"([{"name":"n","time":"t","iKey":"k","tags":{},"extra":true,)"
        R"("data":{"baseType":"EventData","baseData":{"ver":2,"name":"E","future":[1]}}}])");
    // Fatal on a mismatch, because the next line indexes the first element.
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].data.baseData.name, "E");
}

} // namespace
} // namespace keystrel
