/*
 * Tries the fake service in the roles it has when run by hand, with a client session on one side
 * and the service's endpoint objects on the other. Races and claims are signed with a key whose
 * public half the endpoints were given, and boards are put together from set content plus a row
 * derived from the user's races and profile. Faults come in over a separate admin address. The
 * restart test writes out the state of the three service objects, ends them and builds new ones
 * from what was kept.
 */
#include "SyncServiceSupport.h"
#include "api/albums/AlbumProgress.h"
#include "telemetry/SecretsFile.h"
#include "tools/fake-service/FaultAdmin.h"
#include "tools/fake-service/ServiceState.h"
#include "tools/fake-service/SigningSecrets.h"

#include <fstream>
#include <httplib.h>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono;
using Status = RacePushResult::Status;

const Uuid albumId = *Uuid::parse("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
const Uuid stepTextId = *Uuid::parse("0f3c2a1b-4d5e-4f70-8192-a3b4c5d6e7f8");

// The fake service as it is run by hand: with a signing key of its own, its faults scripted from outside and
// what it holds kept across restarts, tried through Keystrel's own client.
class HandRunServiceTest : public SyncServiceFixture {
protected:
    HandRunServiceTest() {
        // The board's row for the reader is worked out from these two lookups, by email, so it
        // follows later races and profile changes without a copy of its own. A user without a
        // profile yields a null JSON value.
        content.deriveYouRows(
            [this](const std::string& email) { return sync.races(email); },
            [this](const std::string& email) { return profiles.profile(email).value_or(nlohmann::json()); });
    }

    // Asks for the first page of 50 rows of the day's ranked board; without a country the board is
    // not narrowed to one.
    LeaderboardPage board(std::optional<std::string> country = std::nullopt) {
        return session->fetchLeaderboard(LeaderboardMode::ranked, "en", LeaderboardPeriod::day,
                                         std::move(country), 1, 50, {});
    }

    static RaceUpload signedWith(const RaceSigner& signer, float wpm) {
        RaceUpload race = finishedRace("one two", wpm);
        // The signature covers the speed, the total ticks, the sector ticks and the finish time. A
        // change to one of these after this line makes the race invalid, which the forged race
        // below relies on.
        race.signature = *signer.signRace(race.sessionSpeed.wpm, race.roundTiming.totalTicks,
                                          race.roundTiming.sectorTicks, race.finishedAt);
        return race;
    }

    // Step and run keep the same record ids and text id on every call while the attempt's id
    // carries the number, so a second upload updates the step and does not add another.
    static AlbumAttemptUpload attempt(int64_t attempts, float wpm) {
        AlbumAttemptUpload upload;
        upload.albumId = albumId;
        upload.stepAttempt = {"attempt-" + std::to_string(attempts),
                              Uuid::random(),
                              Uuid::random(),
                              Uuid::random(),
                              std::nullopt,
                              testNow(),
                              {wpm, wpm * 5, wpm, wpm * 5, wpm, wpm * 5},
                              96};
        upload.stepProgress = {"step", Uuid::random(), stepTextId, "First step", 2, attempts, wpm,
                               96,     std::nullopt,   testNow(),  testNow()};
        upload.albumRun = {"run", albumId, 1, 0, testNow(), std::nullopt, std::nullopt, testNow()};
        return upload;
    }

    static inline const std::filesystem::path secretsName = "Secrets.json";
};

TEST_F(HandRunServiceTest, MadeSigningSecretsSignRacesAndClaimsItAcceptsAndKeepTheFilesOtherLines) {
    const auto file = folder.path() / secretsName;
    // The file exists beforehand with an unrelated entry, which has to survive when the signing
    // secrets are added.
    std::ofstream(file) << R"({"ReleaseFeedURL": "https://127.0.0.1:1/release.json"})";
    const auto made = SigningSecrets::readOrMake(file);
    EXPECT_EQ(Secrets::read(file).value("ReleaseFeedURL"), "https://127.0.0.1:1/release.json");
    // Masks the rights of the group and of other users; none of them may be left on a file that
    // holds a private key.
    const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    EXPECT_EQ(std::filesystem::status(file).permissions() & others, std::filesystem::perms::none);
    // A second call finds the key made by the first and returns it. A new key each time would make
    // earlier signatures fail.
    EXPECT_EQ(SigningSecrets::readOrMake(file).privateKeyText, made.privateKeyText);

    // The service takes its checks from the returned object, while signer and markers are loaded
    // from the file, so this also shows that both hold the same secrets.
    sync.checkRaces(made.raceCheck());
    content.checkClaims(made.claimCheck());
    const auto secrets = Secrets::read(file);
    const auto signer = RaceSigner::load(secrets);
    const auto rewardMarkers = RewardPayloadMarkers::load(secrets);
    ASSERT_TRUE(signer && rewardMarkers);
    RaceUpload forged = signedWith(*signer, 61.5F);
    // Altered after signing, so the signature no longer fits. The push itself still succeeds, with
    // one result per race in the order sent, and only this race is marked invalid.
    forged.sessionSpeed.wpm = 99;
    const auto outcome = session->pushRaces({signedWith(*signer, 61.5F), forged}, {});
    ASSERT_EQ(outcome.results.size(), 2U);
    EXPECT_EQ(outcome.results[0].status, Status::valid);
    EXPECT_EQ(outcome.results[1].status, Status::invalid);

    const auto claim =
        EntitlementClaim::make(*signer, *rewardMarkers, "avatar", "fox", "achievement:fox", testNow());
    ASSERT_TRUE(claim);
    session->claimEntitlement(*claim, {});
    const auto rewards = session->fetchEntitlements({});
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(rewards[0].itemId, "fox");
}

TEST_F(HandRunServiceTest, AGuestsRacesFollowItIntoItsAccountAndMakeItsOwnBoardRow) {
    const ThrowAwayKey key;
    const auto markers = *RacePayloadMarkers::of("<race-payload-v1>|", "|wpm", "_end-of-race");
    sync.checkRaces({key.publicKeyPem(), markers.start, markers.separator, markers.end});
    // Each race is pushed alone, still as a guest. The speeds of 50 and 70 give the average of 60
    // and the best of 70 expected on the board below.
    for (const float wpm : {50.0F, 70.0F}) {
        EXPECT_EQ(session->pushRaces({signedWith(key.signer(markers), wpm)}, {}).results.at(0).status,
                  Status::valid);
    }
    // Saved before registration as well, so the fox on the board row shows that the guest's
    // customization moved into the account.
    static_cast<void>(session->saveCustomization({"fox", R"({"themeId":"galaxy"})"}, {}));
    const auto user = session->registerAccount({"ada", "ada@example.com", "correct horse", "Ada", "GB"}, {});
    // The service looks races up by email; both are found under the new address although they were
    // pushed before it existed.
    EXPECT_EQ(sync.races("ada@example.com").size(), 2U);

    // The set content has one other racer at 80 and no row for the reader. The reader's average of
    // 60 is lower, hence rank 2.
    content.setData("api/v1/leaderboards/leaderboard", {{"paginationItems",
                                                         {{{"userId", "5a3e1f00-0000-4000-8000-000000000001"},
                                                           {"displayName", "Kenji"},
                                                           {"rankedRecentWpm", 80}}}},
                                                        {"pageNumber", 1},
                                                        {"totalPages", 1}});
    const auto board = session->fetchLeaderboard(LeaderboardMode::ranked, "en", LeaderboardPeriod::day,
                                                 std::nullopt, 1, 50, {});
    ASSERT_TRUE(board.userItem);
    EXPECT_EQ(board.userItem->userId, user.userId);
    EXPECT_EQ(board.userItem->rank, 2);
    EXPECT_FLOAT_EQ(board.userItem->rankedRecentWpm, 60);
    EXPECT_FLOAT_EQ(board.userItem->bestRankedWpm, 70);
    EXPECT_EQ(board.userItem->totalRankedSessions, 2);
    EXPECT_EQ(board.userItem->avatarId, "fox");
    // The two races count as ranked, so the practice board has nothing to build a row from.
    EXPECT_FALSE(session
                     ->fetchLeaderboard(LeaderboardMode::practice, "en", LeaderboardPeriod::day, std::nullopt,
                                        1, 50, {})
                     .userItem);

    // Another device's fresh guest wears nothing of the account's.
    MemoryCredentialStore otherCredentials;
    MemoryAccountStore otherAccounts;
    // With empty stores of its own, this session finds no earlier sign-in and restores as a new
    // guest on the same service.
    AuthSession other(makeClient(), otherCredentials, otherAccounts, GuestProfile{"Other PC", "DE"},
                      clock.clock(), mailDomain);
    static_cast<void>(other.restore(Uuid::random(), {}));
    EXPECT_EQ(other.fetchCustomization({}).avatarId, std::nullopt);
}

// What the app shows of the user (its card, its greeting) and what the boards show of it come from the same
// profile: registration and every change reach both, and a board the user raced on lists the user.
TEST_F(HandRunServiceTest, ABoardShowsTheReaderAsItsProfileSaysAndListsItWhereItRanks) {
    const ThrowAwayKey key;
    const auto markers = *RacePayloadMarkers::of("<race-payload-v1>|", "|wpm", "_end-of-race");
    sync.checkRaces({key.publicKeyPem(), markers.start, markers.separator, markers.end});
    ASSERT_EQ(session->pushRaces({signedWith(key.signer(markers), 60.0F)}, {}).results.at(0).status,
              Status::valid);
    // Has to be read before registration, which replaces the guest's name; the check that the two
    // differ shows that the rename took place.
    const std::string guestName = session->syncProfile({}).displayName;
    static_cast<void>(session->registerAccount({"ada", "ada@example.com", "correct horse", "Ada", "GB"}, {}));
    EXPECT_NE(guestName, "Ada");
    EXPECT_EQ(session->syncProfile({}).displayName, "Ada") << "registration renames the kept profile";

    // No board content has been set at this point, so the only row is the one derived for the
    // reader. It must appear in the list as well as in userItem.
    const auto empty = board();
    ASSERT_TRUE(empty.userItem);
    EXPECT_EQ(empty.userItem->displayName, "Ada");
    EXPECT_EQ(empty.userItem->rank, 1);
    ASSERT_EQ(empty.items.size(), 1U) << "the reader at #1 is not alone on an empty board";
    EXPECT_EQ(empty.items[0].userId, empty.userItem->userId);
    EXPECT_EQ(empty.totalPages, 1);
    // The account was registered with GB, so the country is matched without regard to case.
    EXPECT_EQ(board("gb").items.size(), 1U);
    EXPECT_FALSE(board("de").userItem) << "a board of another country has no row of the reader";

    // Name, country and picture change after the race was pushed, so the row checked below can
    // match only if it is built from the current profile.
    static_cast<void>(session->updateDisplayName("Ada L.", {}));
    static_cast<void>(session->updateCountry("ie", {}));
    // The length is given explicitly: the 8 bytes of the PNG signature plus 14 bytes of plain text
    // make 22.
    const std::string png("\x89PNG\r\n\x1a\n picture bytes", 22);
    const Account pictured = session->uploadProfilePicture(png, "face.png", "image/png", {});
    // The set rows stand at 80 and 40, ranked 1 and 2. The reader's 60 belongs between them, so it
    // takes rank 2 and the row at 40 has to move to 3.
    content.setData(
        "api/v1/leaderboards/leaderboard",
        {{"paginationItems",
          {{{"userId", "5a3e1f00-0000-4000-8000-000000000001"}, {"rank", 1}, {"rankedRecentWpm", 80}},
           {{"userId", "5a3e1f00-0000-4000-8000-000000000002"}, {"rank", 2}, {"rankedRecentWpm", 40}}}},
         {"pageNumber", 1},
         {"totalPages", 1}});
    const auto ranked = board();
    ASSERT_TRUE(ranked.userItem);
    EXPECT_EQ(ranked.userItem->displayName, "Ada L.");
    EXPECT_EQ(ranked.userItem->country, "ie");
    EXPECT_EQ(ranked.userItem->profilePicture, pictured.profilePicture);
    ASSERT_EQ(ranked.items.size(), 3U);
    EXPECT_EQ(ranked.items[1].userId, ranked.userItem->userId);
    EXPECT_EQ(ranked.items[1].rank, 2);
    EXPECT_EQ(ranked.items[2].rank, 3);
    // This content already lists the reader, under the id the service gave the account, so no
    // second row may be added.
    content.setData("api/v1/leaderboards/leaderboard",
                    {{"paginationItems", {{{"userId", *service.userIdOf("ada@example.com")}, {"rank", 1}}}},
                     {"pageNumber", 1},
                     {"totalPages", 1}});
    EXPECT_EQ(board().items.size(), 1U) << "a board that lists the reader lists it once";
}

TEST_F(HandRunServiceTest, ReviewsAndAlbumProgressReadBackAsSaved) {
    session->saveReview(albumId, 4, "Good", "Steady texts", {});
    // A second review of the same album replaces the first: there is one review, marked as edited,
    // and the count stays at 1.
    session->saveReview(albumId, 5, "Better", "", {});
    auto page = session->fetchReviews(albumId, 20, std::nullopt, {});
    ASSERT_EQ(page.reviews.size(), 1U);
    ASSERT_TRUE(page.userReview && page.stats);
    EXPECT_EQ(page.userReview->rating, 5);
    EXPECT_EQ(page.userReview->title, "Better");
    EXPECT_TRUE(page.userReview->isEdited);
    EXPECT_EQ(page.stats->count, 1);
    // The counts run from one star at index 0, so index 4 holds the five-star reviews.
    EXPECT_EQ(page.stats->counts[4], 1);
    session->deleteReview(albumId, {});
    EXPECT_TRUE(session->fetchReviews(albumId, 20, std::nullopt, {}).reviews.empty());

    // Before the first attempt there is no progress at all, which the service reports as 404 and
    // not as an empty list.
    EXPECT_EQ(failureOf([&] { (void)session->fetchAlbumProgress(albumId, {}); })->status(), 404);
    session->syncAlbumAttempt(attempt(1, 40), {});
    session->syncAlbumAttempt(attempt(2, 45), {});
    const auto progress = session->fetchAlbumProgress(albumId, {});
    ASSERT_EQ(progress.steps.size(), 1U);
    EXPECT_EQ(progress.steps[0].typingTextId, stepTextId);
    // The second upload carries the count 2 and the speed 45, and both are read back on the single
    // step.
    EXPECT_EQ(progress.steps[0].attemptsCount, 2);
    EXPECT_FLOAT_EQ(progress.steps[0].bestWpm, 45);
}

TEST_F(HandRunServiceTest, AdminScriptsAFaultTheClientMeetsAndRefusesMalformedOnes) {
    const FaultAdmin admin(service, 0);
    httplib::Client client(admin.baseURL());
    // With these limits of five seconds, an admin address that does not answer fails the test
    // instead of holding it up.
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    // The path is given with a leading slash here and without one further down; both must name the
    // same endpoint.
    const auto scripted = client.Post("/faults", R"({"path": "/api/v1/reviews", "status": 503, "times": 2})",
                                      "application/json");
    ASSERT_TRUE(scripted);
    EXPECT_EQ(scripted->status, 204);
    for (int i = 0; i < 2; ++i) {
        const auto failure = failureOf([&] { (void)session->fetchReviews(albumId, 20, std::nullopt, {}); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->status(), 503);
        EXPECT_TRUE(failure->isTransient());
    }
    // The fault was scripted for two calls and is used up by now, so the third gets the service's
    // regular answer.
    EXPECT_FALSE(failureOf([&] { (void)session->fetchReviews(albumId, 20, std::nullopt, {}); }));

    // In turn: no path, no status, a status that HTTP does not have, a repeat count of zero, a
    // list in place of an object, and text that is not JSON.
    for (const char* body : {R"({"status": 503})", R"({"path": "api/v1/reviews"})",
                             R"({"path": "api/v1/reviews", "status": 42})",
                             R"({"path": "api/v1/reviews", "status": 503, "times": 0})", "[]", "not json"}) {
        const auto refused = client.Post("/faults", body, "application/json");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << body;
    }
    // Two faulted calls and one good one. What was posted to the admin address does not count
    // among the service's own requests.
    EXPECT_EQ(service.requests("api/v1/reviews").size(), 3U);

    // A fault with a long body: as JSON it is taken; as the form that curl -d sends, the refusal says why.
    const nlohmann::json large{{"path", "api/v1/reviews"}, {"status", 500}, {"body", std::string(9000, 'x')}};
    const auto asJson = client.Post("/faults", large.dump(), "application/json");
    ASSERT_TRUE(asJson);
    EXPECT_EQ(asJson->status, 204);
    // The same bytes under the form content type hit cpp-httplib's own limit, by default 8192
    // bytes for form bodies, which the 9000 characters exceed. The 413 therefore has to point the
    // user to curl's --json option.
    const auto asForm = client.Post("/faults", large.dump(), "application/x-www-form-urlencoded");
    ASSERT_TRUE(asForm);
    EXPECT_EQ(asForm->status, 413);
    EXPECT_NE(nlohmann::json::parse(asForm->body, nullptr, false).value("errorMessage", "").find("--json"),
              std::string::npos)
        << asForm->body;
}

TEST(HandRunServiceContent, AContentFileThatCannotBeUsedIsNamedWithWhatIsWrong) {
    TemporaryFolder folder;
    // Writes the file and returns its path, so the table below can create each file where it lists
    // it; missing.json is named there but not written.
    const auto write = [&](const char* name, const char* text) {
        std::ofstream(folder.path() / name) << text;
        return folder.path() / name;
    };
    const std::vector<std::pair<std::filesystem::path, std::string>> cases{
        {folder.path() / "missing.json", "cannot be read: No such file or directory"},
        {write("broken.json", "{\"api/v1/x\": "), "is not JSON"},
        {write("list.json", "[1, 2]"), "must be one JSON object"}};
    for (const auto& [file, problem] : cases) {
        try {
            static_cast<void>(ContentEndpoints::readContentFile(file));
            // Reached only when nothing was thrown. ADD_FAILURE records the failure without
            // leaving the test, so the remaining files are still tried.
            ADD_FAILURE() << file << " was read";
        } catch (const std::runtime_error& error) {
            // The message has to hold both the file's path and the problem, so that whoever starts
            // the service knows which file to mend.
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
        }
    }
    EXPECT_EQ(ContentEndpoints::readContentFile(write("good.json", R"({"api/v1/x": {"a": 1}})")),
              (nlohmann::json{{"api/v1/x", {{"a", 1}}}}));
}

// A registered guest with a race, a review and a saved card, then the service stopped and started again on
// the same port from its state folder.
TEST(HandRunServiceRestart, KeepsAccountsTokensRecordsAndTheCertificate) {
    TemporaryFolder folder;
    const ServiceState state(folder.path() / "state");
    const ThrowAwayKey key;
    const auto markers = *RacePayloadMarkers::of("<race-payload-v1>|", "|wpm", "_end-of-race");
    const SyncEndpoints::RaceCheck check{key.publicKeyPem(), markers.start, markers.separator, markers.end};
    // Both stores live outside the block below and so outlast the first service, as a user's
    // device would. The second session finds in them what the first one saved.
    MemoryCredentialStore credentials;
    MemoryAccountStore accounts;
    const auto authorities = folder.path() / "authorities.pem";
    // The transport is told only where the certificate bundle lies. That file is written once,
    // during the first run, and has to exist before a session makes its first call.
    const auto sessionOn = [&](const FakeService& service) {
        CurlTransport::Options options;
        options.certificateAuthorities = authorities;
        return std::make_unique<AuthSession>(APIClient(APIEnvironment::production(service.baseURL()),
                                                       std::make_shared<CurlTransport>(std::move(options)),
                                                       [] { return std::string("en-US"); }),
                                             credentials, accounts, GuestProfile{"Ada's PC", "GB"}, systemNow,
                                             "guests.example");
    };
    int port = 0;
    std::string userId;
    {
        FakeService service;
        SyncEndpoints sync(service);
        ContentEndpoints content(service);
        sync.checkRaces(check);
        // The port follows the last colon of the base URL; the first colon belongs to the scheme.
        port = std::stoi(service.baseURL().substr(service.baseURL().rfind(':') + 1));
        std::ofstream(authorities) << service.certificatePem();
        // The private key is kept along with the certificate, because a restarted service needs
        // both to present the same identity.
        state.keepCertificate(service.certificatePem(), service.certificateKeyPem());
        auto session = sessionOn(service);
        userId = session->restore(Uuid::random(), {}).userId.text();
        RaceUpload race = finishedRace("one two", 55);
        race.signature = *key.signer(markers).signRace(race.sessionSpeed.wpm, race.roundTiming.totalTicks,
                                                       race.roundTiming.sectorTicks, race.finishedAt);
        ASSERT_EQ(session->pushRaces({race}, {}).results.at(0).status, Status::valid);
        session->saveReview(albumId, 3, "Kept", "", {});
        // Must happen before the block ends: saved() reads the live objects, and the closing brace
        // destroys them and with them the service that holds the port.
        state.write({{"service", service.saved()}, {"sync", sync.saved()}, {"content", content.saved()}});
    }

    const auto kept = state.certificate();
    ASSERT_TRUE(kept);
    FakeService::Options options;
    // The old port keeps the service's address the same for the client after the restart.
    options.port = port;
    options.certificatePem = kept->first;
    options.certificateKeyPem = kept->second;
    FakeService service(std::move(options));
    SyncEndpoints sync(service);
    ContentEndpoints content(service);
    const auto saved = state.read();
    // The endpoints are built on the new service first and then filled, each from the part it
    // wrote under its own name.
    service.restore(saved["service"]);
    sync.restore(saved["sync"]);
    content.restore(saved["content"]);
    // Checked before a client connects, so the one account can only come from the restored state
    // and not from a new registration.
    EXPECT_EQ(service.accountCount(), 1U);

    // The client trusts the certificate it trusted before, and its stored token is still good.
    auto session = sessionOn(service);
    // The id passed in is a new random one, so getting the same user back rests on what the
    // client's stores and the service's state kept.
    EXPECT_EQ(session->restore(Uuid::random(), {}).userId.text(), userId);
    const auto page = session->pullRaces(Date{}, std::nullopt, 10, {});
    ASSERT_EQ(page.items.size(), 1U);
    const auto reviews = session->fetchReviews(albumId, 20, std::nullopt, {});
    ASSERT_TRUE(reviews.userReview);
    EXPECT_EQ(reviews.userReview->title, "Kept");
    // The new service starts with a record of its own. No guest registration in it means that the
    // stored sign-in was accepted and not quietly replaced by a new guest.
    EXPECT_TRUE(service.requests("api/v2/auth/register/guest").empty());
}

} // namespace
} // namespace keystrel
