/*
 * Checks how a connection string of name=value parts separated by semicolons becomes a key and an
 * endpoint, and how the upload address is built from that endpoint. The parsing cases run through
 * one parameterised test that compares the whole result, so a refused string is simply one whose
 * expected value is empty.
 */
#include "telemetry/TelemetryConnection.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

constexpr auto key = "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8";
const std::string defaultEndpoint(TelemetryConnection::defaultIngestionEndpoint);

// An empty expected value means that parse must refuse the text as a whole.
struct ParseCase {
    std::string text;
    std::optional<TelemetryConnection> expected;
};

class ConnectionParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConnectionParsing, ReadsKeyAndEndpoint) {
    EXPECT_EQ(TelemetryConnection::parse(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionParsing,
    ::testing::Values(
        ParseCase{" InstrumentationKey = 0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8 "
                  ";\tIngestionEndpoint=\thttps://west.example/ ;",
                  TelemetryConnection{key, "https://west.example/"}},
        ParseCase{"instrumentationkey=0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8",
                  TelemetryConnection{key, defaultEndpoint}},
        ParseCase{"InstrumentationKey=0F3C2A1B-4D5E-6F70-8192-A3B4C5D6E7F8",
                  TelemetryConnection{"0F3C2A1B-4D5E-6F70-8192-A3B4C5D6E7F8", defaultEndpoint}},
        ParseCase{
            "InstrumentationKey=0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8;IngestionEndpoint=http://west.example/",
            std::nullopt},
        ParseCase{
            "InstrumentationKey=0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8;IngestionEndpoint=HTTPS://west.example/",
            std::nullopt},
        ParseCase{"InstrumentationKey=0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8;IngestionEndpoint=west.example",
                  std::nullopt},
        ParseCase{"InstrumentationKey=not-a-uuid", std::nullopt},
        ParseCase{"InstrumentationKey=0f3c2a1b4d5e6f708192a3b4c5d6e7f8", std::nullopt},
        ParseCase{"IngestionEndpoint=https://west.example/", std::nullopt}, ParseCase{"", std::nullopt},
        ParseCase{"INGESTIONENDPOINT=https://first.example/"
                  ";InstrumentationKey=0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8;"
                  "ingestionEndpoint=https://second.example/",
                  TelemetryConnection{key, "https://second.example/"}},
        ParseCase{"InstrumentationKey=0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8;LiveEndpoint=http://live.example/;"
                  "NoEquals;IngestionEndpoint=;=IngestionEndpoint=https://leading.example/",
                  TelemetryConnection{key, "https://leading.example/"}},
        ParseCase{"InstrumentationKey==0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8", std::nullopt}));

TEST(ConnectionUploadURL, AppendsTheTrackPathOnce) {
    EXPECT_EQ((TelemetryConnection{key, "https://west.example/"}.uploadURL()),
              "https://west.example/v2/track");
    EXPECT_EQ((TelemetryConnection{key, "https://west.example/base"}.uploadURL()),
              "https://west.example/base/v2/track");
    EXPECT_EQ((TelemetryConnection{key, "https://west.example"}.uploadURL()),
              "https://west.example/v2/track");
}

} // namespace
} // namespace keystrel
