/*
 * Checks the two ways in which personal data is kept out of telemetry: properties with sensitive
 * keys are dropped, and email addresses inside values are replaced by "[email]". The replacement
 * is also compared with std::regex on short texts, so both have to agree on where an address
 * begins and ends.
 */
#include "telemetry/TelemetryRedaction.h"

#include <gtest/gtest.h>
#include <regex>

namespace keystrel {
namespace {

// Keys are compared whole and without regard to case: "EMAIL" goes, but "EmailSent" stays because
// it merely contains a sensitive word.
TEST(TelemetryRedaction, DropsSensitiveKeysInAnyCaseButOnlyWholeKeys) {
    TelemetryProperties properties{{"email", "x"},
                                   {"EMAIL", "x"},
                                   {"uSeRnAmE", "x"},
                                   {"RefreshToken", "x"},
                                   {"resetpasswordcode", "x"},
                                   {"Name", "x"},
                                   {"deviceid", "x"},
                                   {"EmailSent", "kept"},
                                   {"MyToken", "kept"},
                                   {"TextName", "kept"}};
    EXPECT_EQ(redactTelemetryProperties(properties),
              (TelemetryProperties{{"EmailSent", "kept"}, {"MyToken", "kept"}, {"TextName", "kept"}}));
    // Pins the size of the list, so adding or removing a key has to be reflected here.
    EXPECT_EQ(sensitiveTelemetryKeys().size(), 16u);
}

TEST(TelemetryRedaction, HidesEmailAddressesInValuesNotKeys) {
    EXPECT_EQ(redactTelemetryProperties({{"a@b.com", "write to ann@example.org"}}),
              (TelemetryProperties{{"a@b.com", "write to [email]"}}));
}

struct EmailCase {
    std::string text;
    std::string redacted;
};

class EmailPattern : public ::testing::TestWithParam<EmailCase> {};

// The hand-written matcher must agree with the regular expression it stands for.
TEST_P(EmailPattern, MatchesLikeTheRegularExpression) {
    // Static, so the expression is compiled once and shared by the cases.
    static const std::regex pattern(R"([A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,})");
    const auto& [text, redacted] = GetParam();
    EXPECT_EQ(replaceEmailAddresses(text), redacted);
    EXPECT_EQ(replaceEmailAddresses(text), std::regex_replace(text, pattern, "[email]"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmailPattern,
    ::testing::Values(EmailCase{"ann@example.org and bob.smith+x@mail.co.uk.", "[email] and [email]."},
                      EmailCase{"user@host", "user@host"}, EmailCase{"user@host.c", "user@host.c"},
                      EmailCase{"user@host.c0m", "user@host.c0m"}, EmailCase{"@example.org", "@example.org"},
                      EmailCase{"a@b@c.com", "a@[email]"}, EmailCase{"a@b.cd@e.fg", "[email]@e.fg"},
                      EmailCase{"x@a.bc.d", "[email].d"}, EmailCase{"x@a.bc1", "[email]1"},
                      EmailCase{"x@-.ab-cd", "[email]-cd"}, EmailCase{"x@.ab", "x@.ab"},
                      EmailCase{"x@a..ab", "[email]"},
                      EmailCase{"jos\xC3\xA9@caf\xC3\xA9.fr", "jos\xC3\xA9@caf\xC3\xA9.fr"},
                      EmailCase{"\xC3\xA9mile@mail.fr", "\xC3\xA9[email]"}, EmailCase{"", ""},
                      EmailCase{"no address here", "no address here"},
                      EmailCase{"Ann@EXAMPLE.ORG", "[email]"}));

// Not compared with std::regex, whose recursive matching in libstdc++ can run out of stack on a
// text of this length.
TEST(EmailPattern, HandlesLongTextsWithoutExhaustingTheStack) {
    std::string text(40'000, 'a');
    text += "@example.org";
    EXPECT_EQ(replaceEmailAddresses(text), "[email]");
}

} // namespace
} // namespace keystrel
