/*
 * Checks how profile answers change the signed-in account and its stored copy. A sync merges, so
 * blank or null members leave the account's values alone, while an edit takes what the service
 * answers, even when that is empty. Each change is followed through the returned account, and
 * where it matters through the session, the store, the recorded request or the service's own
 * profile. The last test holds an answer back across a sign-out to show that a late answer cannot
 * change the next account.
 */
#include "SyncServiceSupport.h"

#include <future>

namespace keystrel {
namespace {

using namespace testing;

constexpr const char* profilePath = "api/v1/usersprofile";
constexpr const char* picturePath = "api/v1/usersprofile/picture";

class ProfileEndpointsTest : public SyncServiceFixture {
protected:
    // Returns a copy taken at the time of the call. The result is dereferenced unchecked, so an
    // account must be present.
    Account account() const { return *session->account(); }
};

TEST_F(ProfileEndpointsTest, MergesTheServicesProfileIntoTheAccount) {
    // The service's members for one sync, followed by what the account must hold afterwards.
    struct Step {
        nlohmann::json members;
        std::string displayName;
        std::string country;
        std::optional<std::string> picture;
        std::optional<bool> showsDetails;
    };
    // The steps build on each other, so their order matters: "de" from the second has to survive
    // the empty country of the third. Spaces, tabs and the ideographic space U+3000 are trimmed
    // from a name, but line breaks stay, as in "\nAda\n". A name of nothing but spaces is ignored,
    // and so are an empty or null picture and a null switch.
    const std::vector<Step> steps{
        {{{"displayName", " \tAda Lovelace\u3000"}}, "Ada Lovelace", "gb", std::nullopt, true},
        {{{"displayName", "   "}, {"country", "DE"}}, "Ada Lovelace", "de", std::nullopt, true},
        {{{"displayName", nullptr}, {"country", ""}, {"profilePicture", "https://pictures.example/ada.png"}},
         "Ada Lovelace",
         "de",
         "https://pictures.example/ada.png",
         true},
        {{{"displayName", "\nAda\n"}, {"profilePicture", ""}, {"showMyDetailsGlobally", false}},
         "\nAda\n",
         "de",
         "https://pictures.example/ada.png",
         false},
        {{{"profilePicture", nullptr}, {"showMyDetailsGlobally", nullptr}},
         "\nAda\n",
         "de",
         "https://pictures.example/ada.png",
         false},
    };
    static_cast<void>(session->syncProfile({}));
    for (const auto& step : steps) {
        profiles.setProfile(guestEmail(), step.members);
        const Account merged = session->syncProfile({});
        // The returned account, the session's account and the stored one have to agree after each
        // step.
        EXPECT_EQ(merged, account()) << step.members.dump();
        EXPECT_EQ(merged.displayName, step.displayName) << step.members.dump();
        EXPECT_EQ(merged.country, step.country) << step.members.dump();
        EXPECT_EQ(merged.profilePicture, step.picture) << step.members.dump();
        EXPECT_EQ(merged.showsDetails, step.showsDetails) << step.members.dump();
        EXPECT_EQ(accounts.load(), merged);
    }
    // The service's profile is the same as in the last step, so this sync has nothing new to save.
    const int saves = accounts.saves();
    static_cast<void>(session->syncProfile({}));
    EXPECT_EQ(accounts.saves(), saves) << "a profile that changes nothing is not written";

    // Each of these fails with an HTTP status of 200. The name is checked after the loop to show
    // that none of them altered the account.
    for (const char* answer :
         {R"({"data": null})", R"({"data": {"userId": "no id"}})", R"({"data": {"displayName": 7}})"}) {
        service.script(profilePath, Fault::answer(200, answer));
        EXPECT_EQ(failureOf([&] { static_cast<void>(session->syncProfile({})); }),
                  APIError::invalidResponse(200))
            << answer;
    }
    EXPECT_EQ(account().displayName, "\nAda\n");
}

TEST_F(ProfileEndpointsTest, ChangesTheNameAndTheCountryAsTheServiceAnswers) {
    EXPECT_EQ(session->updateDisplayName("Grace \"G\"", {}).displayName, "Grace \"G\"");
    const auto named = service.requests("api/v1/usersprofile/displayname").back();
    EXPECT_EQ(named.method, "PATCH");
    // The body is a bare JSON string, not an object, so the quotes inside the name arrive escaped.
    EXPECT_EQ(named.body, R"("Grace \"G\"")");
    EXPECT_EQ(named.header("Content-Type"), "application/json");

    // An answer without a name keeps the one that was sent, but an empty name in the answer
    // replaces it. A sync would ignore a blank name.
    service.script("api/v1/usersprofile/displayname", Fault::answer(200, R"({"data": {}})"));
    EXPECT_EQ(session->updateDisplayName("Sent", {}).displayName, "Sent");
    service.script("api/v1/usersprofile/displayname", Fault::answer(200, R"({"data": {"displayName": ""}})"));
    EXPECT_EQ(session->updateDisplayName("Sent", {}).displayName, "");

    // The country is lower-cased before it is sent, so "FR" goes out as "fr". When the service
    // answers "IT", that wins over the value sent and is lower-cased and stored as "it".
    EXPECT_EQ(session->updateCountry("FR", {}).country, "fr");
    EXPECT_EQ(service.requests("api/v1/usersprofile/country").back().body, R"("fr")");
    service.script("api/v1/usersprofile/country", Fault::answer(200, R"({"data": {"country": "IT"}})"));
    EXPECT_EQ(session->updateCountry("fr", {}).country, "it");
    EXPECT_EQ(accounts.load()->country, "it");
}

TEST_F(ProfileEndpointsTest, FlipsEitherSwitchWithARequestWithoutABody) {
    // The switch starts out unset, not false. As the requests carry no wanted value, the first
    // flip ends at false and the second at true.
    EXPECT_EQ(account().showsDetails, std::nullopt);
    EXPECT_EQ(session->toggleProfileVisibility({}).showsDetails, false);
    EXPECT_EQ(session->toggleProfileVisibility({}).showsDetails, true);
    EXPECT_EQ(session->toggleStatisticalDigest({}).sendsUpdates, false);
    const auto flipped = service.requests("api/v1/usersprofile/statistical-digest").back();
    EXPECT_EQ(flipped.method, "PATCH");
    EXPECT_TRUE(flipped.body.empty());
    EXPECT_EQ(flipped.header("Content-Type"), std::nullopt);
    EXPECT_EQ(profiles.profile(guestEmail())->at("sendMeStatisticalUpdates"), false);
}

TEST_F(ProfileEndpointsTest, UploadsThePictureAsOnePartAndKeepsItsAddress) {
    // The length is given by hand, 8 signature bytes plus 14 of text, and must change with the
    // literal. The line breaks and non-ASCII byte show that the content is sent unaltered.
    const std::string png("\x89PNG\r\n\x1a\n picture bytes", 22);
    // The 401 forces a second upload, so the checks on the part below look at the resent request.
    service.script(picturePath, Fault::answer(401));
    const Account changed = session->uploadProfilePicture(png, "my \"face\".png", "image/png", {});
    const auto sent = service.requests(picturePath);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_NE(sent[0].header("Content-Type"), sent[1].header("Content-Type"))
        << "a resend has a boundary of its own";
    ASSERT_EQ(sent[1].files.size(), 1U);
    EXPECT_EQ(sent[1].files[0].fieldName, "file");
    // The quotes are dropped from the file name, since a bare one would end the quoted name in the
    // part's header.
    EXPECT_EQ(sent[1].files[0].fileName, "my face.png");
    EXPECT_EQ(sent[1].files[0].contentType, "image/png");
    EXPECT_EQ(sent[1].files[0].content, png);
    ASSERT_TRUE(changed.profilePicture.has_value());
    EXPECT_TRUE(changed.profilePicture->starts_with(service.baseURL() + "/pictures/"))
        << *changed.profilePicture;
    EXPECT_EQ(profiles.profile(guestEmail())->at("profilePicture"), *changed.profilePicture);

    // An empty address in the answer is kept as an empty string, not as no picture. A sync would
    // have left the old address in place.
    service.script(picturePath, Fault::answer(200, R"({"data": ""})"));
    EXPECT_EQ(session->uploadProfilePicture(png, "face.png", "image/png", {}).profilePicture, "");
}

// A profile answer that arrives after a sign-out was about the account before it: the new guest keeps its
// own.
TEST_F(ProfileEndpointsTest, LeavesAnAccountThatTookTheOldOnesPlaceAlone) {
    profiles.setProfile(guestEmail(), {{"displayName", "Old Owner"}, {"country", "se"}});
    // The service keeps this answer back until releaseHeld, which leaves time to change accounts
    // while the sync is waiting.
    service.script(profilePath, Fault::hold());
    // The sync needs a thread of its own. A deferred task would not start before get(), and the
    // wait for its request would be in vain.
    auto syncing = std::async(std::launch::async, [&] { return session->syncProfile({}); });
    // The request has to reach the service before the sign-out, otherwise the sync might run for
    // the new guest and prove nothing.
    ASSERT_TRUE(service.waitForRequests(profilePath, 1));
    const Account guest = session->signOut({});
    service.releaseHeld();
    // The late sync returns the new guest, not the old owner's profile, and neither the session
    // nor the store has changed.
    EXPECT_EQ(syncing.get(), guest);
    EXPECT_EQ(account().displayName, guest.displayName);
    EXPECT_EQ(accounts.load(), guest);
}

} // namespace
} // namespace keystrel
