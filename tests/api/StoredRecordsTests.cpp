/*
 * Checks the JSON text that accounts and credentials are kept in, by writing a record, reading it
 * back and comparing the two. Reading gives an optional: a record that is incomplete or mistyped
 * comes back as nullopt, not half filled. The account tests start from guest(), which leaves the
 * optional fields unset, and change it from there.
 */
#include "api/auth/Account.h"
#include "api/auth/Credentials.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace keystrel {
namespace {

using namespace std::chrono;

Account guest() {
    Account account;
    account.userId = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    account.deviceId = "0b1e2a3c-4d5e-4f60-8172-a3b4c5d6e7f8";
    account.email = "guest-240305140709-0b1e2a3c@guests.example";
    account.username = account.email;
    account.displayName = "Ada's PC";
    account.country = "GB";
    return account;
}

TEST(StoredAccount, LeavesOutWhatItDoesNotKnowAndReadsBackEqual) {
    const auto json = nlohmann::json::parse(accountJson(guest()));
    EXPECT_EQ(json.at("userId"), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_FALSE(json.contains("profilePicture"));
    EXPECT_FALSE(json.contains("showsDetails"));
    EXPECT_FALSE(json.contains("sendsUpdates"));
    EXPECT_EQ(accountFromJson(accountJson(guest())), guest());

    Account known = guest();
    known.profilePicture = "https://cdn.example/p.png";
    // False is a known value and must come back as false, not as the unset state that guest() has.
    known.showsDetails = false;
    known.sendsUpdates = true;
    known.needsSignIn = true;
    EXPECT_EQ(accountFromJson(accountJson(known)), known);
}

TEST(StoredAccount, ReadsOnlyACompleteWellTypedAccount) {
    const auto stored = nlohmann::json::parse(accountJson(guest()));
    // Edits a fresh copy on each call, so changes do not pile up. A discarded value means "remove
    // the key", which leaves null free to be tested as a value of its own.
    const auto changed = [&](const char* key, const nlohmann::json& value) {
        auto json = stored;
        if (value.is_discarded()) {
            json.erase(key);
        } else {
            json[key] = value;
        }
        return accountFromJson(json.dump());
    };
    const nlohmann::json missing(nlohmann::json::value_t::discarded);
    EXPECT_EQ(changed("userId", "6f9619ff-8b86-d011-b42d-00c04fc964ff"), guest());
    // For an optional field null reads like a missing key, while needsSignIn below must be
    // present.
    EXPECT_EQ(changed("showsDetails", nullptr), guest());
    EXPECT_EQ(changed("profilePicture", nullptr), guest());
    EXPECT_EQ(changed("needsSignIn", missing), std::nullopt);
    EXPECT_EQ(changed("userId", "not-a-uuid"), std::nullopt);
    EXPECT_EQ(changed("isGuest", "true"), std::nullopt);
    EXPECT_EQ(changed("showsDetails", "yes"), std::nullopt);
    EXPECT_EQ(changed("email", missing), std::nullopt);
    EXPECT_EQ(accountFromJson("not json"), std::nullopt);
    EXPECT_EQ(accountFromJson("[]"), std::nullopt);
}

TEST(StoredCredentials, KeepTheExpiryAsSecondsSince2001) {
    // 2 January is one day after the start of 2001, 86,400 seconds, and 1,500 milliseconds add
    // 1.5.
    const Credentials credentials{"access", "refresh",
                                  Date{sys_days{year{2001} / January / 2}} + milliseconds{1500}};
    const auto json = nlohmann::json::parse(credentialsJson(credentials));
    EXPECT_DOUBLE_EQ(json.at("refreshTokenExpires").get<double>(), 86'401.5);
    EXPECT_EQ(credentialsFromJson(credentialsJson(credentials)), credentials);
    EXPECT_EQ(credentialsFromJson(R"({"accessToken": "a", "refreshToken": "r", "refreshTokenExpires": 0})"),
              (Credentials{"a", "r", Date{sys_days{year{2001} / January / 1}}}));
}

// The 1e300 has the right type, so a type check alone would accept it: its range has to be checked
// too.
TEST(StoredCredentials, ReadAsNoneWhenIncompleteOrMistyped) {
    for (const auto* text :
         {R"({"accessToken": "a", "refreshToken": "r", "refreshTokenExpires": "2030-01-01"})",
          R"({"accessToken": "a", "refreshTokenExpires": 1})",
          R"({"accessToken": 1, "refreshToken": "r", "refreshTokenExpires": 1})",
          R"({"accessToken": "a", "refreshToken": "r", "refreshTokenExpires": 1e300})", "", "null"}) {
        EXPECT_EQ(credentialsFromJson(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace keystrel
