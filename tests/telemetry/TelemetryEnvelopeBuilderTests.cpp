/*
 * Checks what happens to telemetry on its way into an envelope: texts are redacted, then cut to
 * fixed lengths, and the time and envelope name are formatted. The build helper fixes the key and
 * time and passes no tags, so differences between results come from the kind and properties alone.
 * Lengths count user-perceived characters, which the first test checks directly on cutToGraphemes
 * and the others rely on.
 */
#include "TelemetryTestSupport.h"
#include "telemetry/GraphemeCut.h"
#include "telemetry/TelemetryEnvelopeBuilder.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using Envelope = TelemetryEnvelope;
using testing::fixedTime;

constexpr auto key = "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8";

Envelope build(const Envelope::Kind& kind, const TelemetryProperties& properties = {}) {
    return buildTelemetryEnvelope(kind, key, fixedTime(), {}, properties);
}

// Appends whole units, so the text holds exactly count clusters when the unit is a single one that
// does not merge with its neighbour.
std::string repeated(std::string_view unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += unit;
    }
    return text;
}

// A family emoji: seven code points, eleven UTF-16 units and twenty-five bytes in one cluster.
constexpr std::string_view family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
                                    "\xE2\x80\x8D\xF0\x9F\x91\xA6";

TEST(GraphemeCut, CountsUserPerceivedCharacters) {
    // Three clusters of 25 bytes are cut to two, 50 bytes. Counting bytes or code points would
    // split a family in the middle.
    EXPECT_EQ(cutToGraphemes(repeated(family, 3), 2), repeated(family, 2));
    // An e followed by U+0301 is one character in two code points. The literals are split because
    // e is a hex digit, and "\x81e" would be read as one longer escape.
    EXPECT_EQ(cutToGraphemes("e\xCC\x81"
                             "e\xCC\x81"
                             "e",
                             2),
              "e\xCC\x81"
              "e\xCC\x81");
    EXPECT_EQ(cutToGraphemes("abc", 3), "abc");
    EXPECT_EQ(cutToGraphemes("abcd", 3), "abc");
}

TEST(TelemetryEnvelopeBuilder, CutsNamesToFiveHundredTwelveCharacters) {
    EXPECT_EQ(build(Envelope::EventKind{std::string(600, 'n'), {}}).data.baseData.name,
              std::string(512, 'n'));
    // These are 512 clusters but 12,800 bytes, so the name is at the limit and must stay whole.
    EXPECT_EQ(build(Envelope::EventKind{repeated(family, 512), {}}).data.baseData.name,
              repeated(family, 512));
    EXPECT_EQ(build(Envelope::MetricKind{std::string(513, 'm'), 1}).data.baseData.metrics->front().name,
              std::string(512, 'm'));
}

TEST(TelemetryEnvelopeBuilder, CutsPropertyKeysAndValuesAfterRedaction) {
    auto exact = std::string(8'192, 'v');
    auto over = std::string(8'193, 'v');
    // The values lie at the limit of 8,192 and one above it, and the key of 151 letters is one
    // above its limit of 150. "Mail" is 8,200 characters long after redaction, so 8,184 of its v's
    // remain.
    auto data =
        build(Envelope::EventKind{"E", {}},
              {{"Exact", exact}, {"Over", over}, {std::string(151, 'k'), "v"}, {"Mail", "a@b.com " + exact}})
            .data.baseData;
    EXPECT_EQ(data.properties->at("Exact"), exact);
    EXPECT_EQ(data.properties->at("Over"), exact);
    EXPECT_EQ(data.properties->at(std::string(150, 'k')), "v");
    EXPECT_EQ(data.properties->at("Mail"), ("[email] " + exact).substr(0, 8'192));
}

TEST(TelemetryEnvelopeBuilder, KeysThatMeetWhenCutKeepOneValue) {
    // The two keys differ in their 151st character only, so both become the same 150 letters; the
    // value of the one ending in b is kept.
    auto data = build(Envelope::EventKind{"E", {}},
                      {{std::string(150, 'k') + "a", "1"}, {std::string(150, 'k') + "b", "2"}})
                    .data.baseData;
    EXPECT_EQ(data.properties->size(), 1u);
    EXPECT_EQ(data.properties->at(std::string(150, 'k')), "2");
}

TEST(TelemetryEnvelopeBuilder, LeavesOutPropertiesWhenAllAreSensitive) {
    // The properties must be absent altogether, not an empty object, once the sensitive names are
    // removed.
    EXPECT_FALSE(
        build(Envelope::EventKind{"E", {}}, {{"Password", "p"}, {"email", "e"}}).data.baseData.properties);
}

TEST(TelemetryEnvelopeBuilder, RedactsExceptionMessagesButNotStacks) {
    auto details =
        build(Envelope::ExceptionKind{{1, 0, "T", "Failed for ann@example.org", false,
                                       "at ann@example.org " + std::string(40'000, 's'), std::nullopt},
                                      Envelope::Severity::error})
            .data.baseData.exceptions->front();
    EXPECT_EQ(details.message, "Failed for [email]");
    // The stack keeps the address as it was given and is cut to 32,768 characters: 19 from the
    // prefix and 32,749 of the s's.
    EXPECT_EQ(details.stack, ("at ann@example.org " + std::string(40'000, 's')).substr(0, 32'768));
}

TEST(TelemetryEnvelopeBuilder, CutsTraceMessagesAfterRedaction) {
    // The redacted prefix takes 8 characters of the 32,768 allowed, which leaves room for 32,760
    // of the x's.
    auto message = "a@b.com " + std::string(32'768, 'x');
    EXPECT_EQ(build(Envelope::TraceKind{message, Envelope::Severity::verbose}).data.baseData.message,
              ("[email] " + std::string(32'768, 'x')).substr(0, 32'768));
}

TEST(TelemetryEnvelopeBuilder, FormatsTheTimeInUTCWithMilliseconds) {
    using namespace std::chrono;
    EXPECT_EQ(formatTelemetryTime(fixedTime()), "2024-03-01T09:05:07.042Z");
    // The last microsecond before 2000 shows that the fraction is truncated: 999,999 microseconds
    // become 999 ms, where rounding would carry into the next year.
    EXPECT_EQ(formatTelemetryTime(sys_days{year{1999} / December / 31} + hours{23} + minutes{59} +
                                  seconds{59} + microseconds{999'999}),
              "1999-12-31T23:59:59.999Z");
    EXPECT_EQ(formatTelemetryTime(system_clock::time_point{}), "1970-01-01T00:00:00.000Z");
}

TEST(TelemetryEnvelopeBuilder, NamesTheEnvelopeByTheKeyWithoutDashes) {
    auto envelope = build(Envelope::TraceKind{"m", Envelope::Severity::information});
    // The dashes are removed in the name only; iKey keeps the key as given. The ending differs
    // from the base type, "Message" against "MessageData".
    EXPECT_EQ(envelope.name, "Microsoft.ApplicationInsights.0f3c2a1b4d5e6f708192a3b4c5d6e7f8.Message");
    EXPECT_EQ(envelope.iKey, key);
    EXPECT_EQ(envelope.data.baseType, "MessageData");
    // Events have no severity, so the field stays empty and does not take a default level.
    EXPECT_EQ(build(Envelope::EventKind{"E", {}}).data.baseData.severityLevel, std::nullopt);
}

} // namespace
} // namespace keystrel
