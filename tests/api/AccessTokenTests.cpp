/*
 * Checks how AccessToken turns the payload of a three-part token into typed fields, and when it
 * counts as expired. Most tests pass claims as JSON through read, which wraps them into token text
 * and parses it. A claim that is absent or unusable leaves its field empty without failing the
 * parse, whereas a malformed token text gives no token at all.
 */
#include "api/auth/AccessToken.h"
#include "tools/fake-service/FakeService.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono;
using testing::accessTokenText;

// Prefix of the long claim names, under which the same facts may arrive instead of under the short
// ones.
constexpr auto uri = "http://schemas.xmlsoap.org/ws/2005/05/identity/claims/";

AccessToken read(const nlohmann::json& claims) {
    auto token = AccessToken::parse(accessTokenText(claims));
    EXPECT_TRUE(token.has_value()) << claims.dump();
    // Falls back to a default token after a failed parse, so the test goes on to report its own
    // mismatches instead of reading an empty optional.
    return token.value_or(AccessToken{});
}

TEST(AccessToken, ReadsTheClaimsItNeeds) {
    const auto token = read({{"nameid", "6f9619ff-8b86-d011-b42d-00c04fc964ff"},
                             {"email", "ada@example.com"},
                             {"upn", "ada"},
                             {"unique_name", "Ada"},
                             {"IsGuest", "False"},
                             {"DeviceId", "Device-1"},
                             {"Country", "GB"},
                             {"exp", 1709647629}});
    // The claim is in lower case and the expectation in upper case: ids are compared by value, not
    // by spelling.
    EXPECT_EQ(token.userId, Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_EQ(token.email, "ada@example.com");
    EXPECT_EQ(token.username, "ada");
    EXPECT_EQ(token.displayName, "Ada");
    EXPECT_FALSE(token.isGuest);
    EXPECT_EQ(token.deviceId, "Device-1");
    EXPECT_EQ(token.country, "GB");
    EXPECT_EQ(token.expiresAt, Date{seconds{1709647629}});
}

TEST(AccessToken, TakesTheFirstClaimNameThatHoldsAText) {
    const std::string nameIdentifier = std::string(uri) + "nameidentifier";
    // The choice falls on the first name holding a text, before that text is checked. "not-a-uuid"
    // therefore ends the search with no id, while the number 7 in the next check is passed over.
    EXPECT_EQ(
        read({{"nameid", "not-a-uuid"}, {nameIdentifier, "6f9619ff-8b86-d011-b42d-00c04fc964ff"}}).userId,
        std::nullopt);
    EXPECT_EQ(read({{"nameid", 7}, {nameIdentifier, "6f9619ff-8b86-d011-b42d-00c04fc964ff"}}).userId,
              Uuid::parse("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    EXPECT_EQ(read({{"sub", "s@example.com"}}).email, "s@example.com");
    EXPECT_EQ(read({{std::string(uri) + "emailaddress", "u@example.com"}, {"sub", "s"}}).email,
              "u@example.com");
    EXPECT_EQ(read({{"unique_name", {"First", "Second"}}}).displayName, "First");
    // Only the first element of a list is considered: a leading 1 gives no username, even though a
    // text follows.
    EXPECT_EQ(read({{"upn", {1, "later"}}}).username, std::nullopt);
}

TEST(AccessToken, CountsAsAGuestUnlessTheClaimSaysFalse) {
    EXPECT_TRUE(read(nlohmann::json::object()).isGuest);
    EXPECT_FALSE(read({{"IsGuest", "fALSE"}}).isGuest);
    EXPECT_TRUE(read({{"IsGuest", "TRUE"}}).isGuest);
    // A JSON false is not the text "false", so the holder remains a guest. Only the text, in any
    // letter case, lifts that.
    EXPECT_TRUE(read({{"IsGuest", false}}).isGuest);
}

TEST(AccessToken, ReadsTheExpiryInEveryFormTheServiceUses) {
    const Date expected{seconds{1709647629}};
    // Number, text and list forms all lead to the same moment. In the last list the leading true
    // is skipped, unlike in the name claims, where an unusable first element ends the search.
    for (const auto& exp : std::vector<nlohmann::json>{
             1709647629, "1709647629", {"1709647629"}, {true, 1709647629}, 1709647629.0}) {
        EXPECT_EQ(read({{"exp", exp}}).expiresAt, expected) << exp.dump();
    }
    EXPECT_EQ(read({{"exp", 1709647629.5}}).expiresAt, expected + milliseconds{500});
    // A text has to be a plain number from its first character on, so the leading space is
    // refused. "1e300" is a number, but far beyond what a date can hold, and gives no expiry.
    for (const auto& exp : std::vector<nlohmann::json>{"soon", " 1709647629", "inf", "1e300", nullptr}) {
        EXPECT_EQ(read({{"exp", exp}}).expiresAt, std::nullopt) << exp.dump();
    }
}

TEST(AccessToken, RefusesTextsThatAreNoToken) {
    const auto payload = accessTokenText({{"exp", 1}});
    // Cuts out the part between the first and the last dot. In "h.pay.s" the dots are at 1 and 5,
    // so it takes 5 - 1 - 1 = 3 characters from position 2.
    const auto middle = payload.substr(payload.find('.') + 1, payload.rfind('.') - payload.find('.') - 1);
    // Wrong numbers of parts, an empty payload, and payloads that do not decode to a JSON object.
    // Padding is refused too: middle with an added "=" fails, while middle alone is accepted
    // below.
    const std::vector<std::string> texts{"a.b",          "a.b.c.d",   "a..c",     "a." + middle + "=.c",
                                         "a.bad*char.c", "a.AAAAA.c", "a.WzFd.c", "no dots at all"};
    for (const auto& text : texts) {
        EXPECT_EQ(AccessToken::parse(text), std::nullopt) << text;
    }
    // Neither the header nor the signature is examined by parse: the first is plain text here and
    // the second is empty.
    EXPECT_TRUE(AccessToken::parse("header." + middle + ".").has_value());
}

TEST(AccessToken, ExpiresWithinAMarginFromTheSecondOn) {
    const Date now{seconds{1'700'000'000}};
    AccessToken token;
    token.expiresAt = now + seconds{300};
    // The bound is strict. With 300 seconds left, a margin of 300 still passes and 301 does not.
    EXPECT_FALSE(token.expires(seconds{300}, now));
    EXPECT_TRUE(token.expires(seconds{301}, now));
    token.expiresAt.reset();
    // A token without an expiry counts as expired even with no margin, so it can never be taken as
    // lasting forever.
    EXPECT_TRUE(token.expires(seconds{0}, now));
}

} // namespace
} // namespace keystrel
