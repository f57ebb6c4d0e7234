/*
 * Checks two functions on version strings: one tells pre-releases from releases, the other says
 * whether a candidate is newer than the current version.
 */
#include "app/settings/model/AppVersion.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(AppVersion, TellsPreReleases) {
    // A first number of zero makes a pre-release, also as "00" or "+0", and so does a label in
    // either case.
    const std::vector<std::pair<std::string, bool>> cases{
        {"1.2.0", false}, {"0.9.3", true},     {"1.0-beta", true}, {"2.0 RC1", true}, {"  1.4 \n", false},
        {"", false},      {" \t", false},      {"10.1", false},    {".5.1", false},   {"00.1", true},
        {"x0.1", false},  {"1.0 Alpha", true}, {"+0.1", true},
    };
    for (const auto& [version, expected] : cases) {
        EXPECT_EQ(isPreRelease(version), expected) << '"' << version << '"';
    }
}

TEST(AppVersion, ComparesReleaseNumbers) {
    struct Case {
        std::string candidate;
        std::string current;
        std::optional<bool> newer;
    };
    // Missing parts count as zero, so "0.1" equals "0.1.0". A label ranks below the plain number,
    // and nullopt means that no comparison was possible.
    const std::vector<Case> cases{
        {"0.2.0", "0.1.0", true},      {"0.1.0", "0.1.0", false},    {"0.1", "0.1.0", false},
        {"1.10", "1.9", true},         {"1.0", "1.0-beta", true},    {"1.0-beta", "1.0", false},
        {"0.9", "1.0-beta", false},    {"1.x", "1.0", std::nullopt}, {"", "1.0", std::nullopt},
        {"1..2", "1.0", std::nullopt},
    };
    for (const auto& [candidate, current, newer] : cases) {
        EXPECT_EQ(isNewerVersion(candidate, current), newer) << candidate << " over " << current;
    }
}

} // namespace
} // namespace keystrel
