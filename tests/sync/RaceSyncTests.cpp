/*
 * Tests how RaceSync pulls races page by page, stores them and then pushes the local ones with a
 * signature. A full sync pulls first, and a pull that gives up ends the run before the push; the
 * report holds the counts and the outcome of both halves. The fixture notes the waits between
 * tries instead of sleeping, so retries cost no time and their lengths can be checked. Other tests
 * cover how a pulled race is converted and how queued races stay with their account when the user
 * signs out.
 */
#include "SyncTestSupport.h"
#include "core/JsonWriter.h"
#include "sync/RaceSync.h"

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Outcome = SyncHealth::Outcome;

constexpr const char* pullPath = "api/v2/usersprofile/typing/sync";
constexpr const char* pushPath = "api/v2/usersprofile/typing/race";

// A race of the account as the service keeps it, recorded on another device.
nlohmann::json serviceRace(float wpm) {
    RaceUpload race = finishedRace("one two", wpm);
    // The race goes through writeJson and is parsed back, so its field names come from the code
    // under test and are not repeated here.
    JsonWriter writer;
    writeJson(writer, race);
    return nlohmann::json::parse(std::move(writer).take());
}

// Builds one page in the shape of the service's answer. A token with text in it makes the pull ask
// for another page, and an empty one ends it.
nlohmann::json pageAnswer(const std::vector<nlohmann::json>& races, const nlohmann::json& token) {
    return {{"data", {{"paginationItems", races}, {"continuationToken", token}}}};
}

class RaceSyncTest : public SyncTestOn<RaceQueryFixture> {
protected:
    // The key has to exist before a fixture is built, because the constructor and the signer
    // inside sync both read it.
    static void SetUpTestSuite() { key = std::make_unique<ThrowAwayKey>(); }
    static void TearDownTestSuite() { key.reset(); }

    RaceSyncTest() {
        // Starts the clock a day after the service races that most tests add, so those lie in its
        // past.
        clock = at(2024, 8, 2, 9);
        // The service gets the public key and the same race markers that the signer in sync uses,
        // so it can check the pushed races.
        world.sync.checkRaces(
            {key->publicKeyPem(), raceMarkers().start, raceMarkers().separator, raceMarkers().end});
        // Set in the constructor body, when imported has its starting value even though it is
        // declared after sync.
        sync.setOnImported([this] { ++imported; });
    }

    // Records `count` finished runs, a second apart.
    void record(int count) {
        const TypingText typed = storedText();
        for (int i = 0; i < count; ++i) {
            // Each race gets its own time and a speed of its own: 40, 41 and so on.
            clock += 1s;
            database->saveRace(finishedRun(typed, 40.0F + static_cast<float>(i), seconds(20)));
        }
    }

    void addServiceRaces(int count, Date syncDate) {
        for (int i = 0; i < count; ++i) {
            // The last race added has the latest sync date: with a count of 2 it lies one second
            // after syncDate.
            world.sync.addPulledRace(world.guestEmail(), serviceRace(50.0F + static_cast<float>(i)),
                                     syncDate + std::chrono::seconds(i));
        }
    }

    [[nodiscard]] std::optional<Date> cursor() const {
        // The account is used without a check, so the session must hold one when this is called.
        return database->raceCursor(session.account()->userId);
    }

    // Declared before sync, whose wait callback appends to it, so it outlives sync.
    std::vector<std::chrono::milliseconds> waits;
    // The last argument takes the place of the wait between tries: it notes the delay and returns
    // at once.
    RaceSync sync{database,
                  session,
                  key->signer(raceMarkers()),
                  [](const std::string& code) { return code == "en" ? "English" : code; },
                  recorder.log(),
                  [this](std::chrono::milliseconds delay, std::stop_token) { waits.push_back(delay); }};
    int imported = 0;
    static inline std::unique_ptr<ThrowAwayKey> key;
};

TEST_F(RaceSyncTest, PushesSignedRacesThatTheServiceKeepsAndPullsTheOthers) {
    record(3);
    const Date elsewhere = at(2024, 8, 1);
    addServiceRaces(2, elsewhere);
    const RaceSync::Report report = sync.sync().get();
    EXPECT_EQ(report, (RaceSync::Report{2, 3, 0, {Outcome::clean, Outcome::clean}}));
    EXPECT_EQ(world.sync.races(world.guestEmail()).size(), 5U);
    EXPECT_EQ(database->pendingChangeCount(), 0);
    // The later of the two pulled sync dates. The three races pushed in the same run do not move
    // the cursor.
    EXPECT_EQ(cursor(), elsewhere + 1s);
    // Called once for the import, not once for each of the two races.
    EXPECT_EQ(imported, 1);
    EXPECT_TRUE(recorder.errors().empty()) << recorder.errors().front();

    // The pushed races come back in the next pull and are not stored twice.
    EXPECT_EQ(sync.sync().get().pulled, 0);
    EXPECT_EQ(database->raceHistory("en", std::nullopt, 100).size(), 5U);
    EXPECT_EQ(imported, 1);
}

TEST_F(RaceSyncTest, TriesAPageAgainAfterTemporaryFailuresAndWaitsLongerEachTime) {
    addServiceRaces(1, at(2024, 8, 1));
    service.script(pullPath, Fault::answer(503));
    service.script(pullPath, Fault::answer(503));
    const RaceSync::Report report = sync.sync().get();
    EXPECT_EQ(report.pulled, 1);
    EXPECT_EQ(report.health.pull, Outcome::clean);
    // One second after the first failure and two after the second; the third try finds no scripted
    // answer and succeeds.
    EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{1s, 2s}));
    ASSERT_EQ(recorder.errors().size(), 2U);
    // rfind with position 0 can match at the start alone, so this checks how the line begins and
    // leaves the error text after it open.
    EXPECT_EQ(recorder.errors()[0].rfind("Pulling races failed (1): ", 0), 0U);
    EXPECT_EQ(recorder.errors()[1].rfind("Pulling races failed (2): ", 0), 0U);
}

// requests is compared with two counts, the pull requests made and the errors reported, because
// each failed try is reported once.
struct PullFailureCase {
    const char* name;
    std::vector<Fault> faults;
    size_t requests;
};

class RaceSyncPullFailureTest : public RaceSyncTest, public ::testing::WithParamInterface<PullFailureCase> {};

// A pull that gives up pushes nothing and leaves the cursor where it was.
TEST_P(RaceSyncPullFailureTest, EndsTheRunWithoutAPush) {
    // Gives the run something to push. That it is still pending at the end shows that the push was
    // held back, not that there was nothing to send.
    record(1);
    addServiceRaces(1, at(2024, 8, 1));
    for (const Fault& fault : GetParam().faults) {
        service.script(pullPath, fault);
    }
    const RaceSync::Report report = sync.sync().get();
    EXPECT_EQ(report.health, (SyncHealth{Outcome::failed, Outcome::notRun}));
    EXPECT_EQ(world.count(pullPath), GetParam().requests);
    EXPECT_EQ(world.count(pushPath), 0U);
    EXPECT_EQ(database->pendingChangeCount(), 1);
    EXPECT_EQ(cursor(), std::nullopt);
    EXPECT_EQ(recorder.reported().size(), GetParam().requests);
}

// A 404 and a 500 with a title end the pull at once, while bare 502, 500 and 503 answers are tried
// again until the third failure. Here a title makes a 500 final, unlike in the album push.
INSTANTIATE_TEST_SUITE_P(
    Failures, RaceSyncPullFailureTest,
    ::testing::Values(
        PullFailureCase{"notFound", {Fault::answer(404)}, 1},
        PullFailureCase{"refusal", {Fault::answer(500, R"({"title": "Down for a while."})")}, 1},
        PullFailureCase{"threeInARow", {Fault::answer(502), Fault::answer(500), Fault::answer(503)}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceSyncTest, MovesTheCursorOnceAfterTheLastPageToTheLatestDateOfAllPages) {
    // The first page holds the later race: moving the cursor page by page would skip the second.
    nlohmann::json later = serviceRace(60);
    later["syncDate"] = "2024-08-01T12:00:00Z";
    nlohmann::json earlier = serviceRace(61);
    earlier["syncDate"] = "2024-08-01T11:00:00Z";
    service.script(pullPath, Fault::answer(200, pageAnswer({later}, "next").dump()));
    // Three failures use up the tries for the second page. The race of the first page stays
    // stored, but the cursor is not moved.
    service.script(pullPath, Fault::answer(503));
    service.script(pullPath, Fault::answer(503));
    service.script(pullPath, Fault::answer(503));
    EXPECT_EQ(sync.sync().get().pulled, 1);
    EXPECT_EQ(cursor(), std::nullopt);

    // A race with status 9 is skipped, yet its sync date still counts: at 13 o'clock it is the
    // latest that is not far ahead, and it becomes the cursor.
    nlohmann::json unknownStatus = serviceRace(62);
    unknownStatus["status"] = 9;
    unknownStatus["syncDate"] = "2024-08-01T13:00:00Z";
    // This race is stored, but its date must not become the cursor, or races synced before that
    // distant date would be passed over by later pulls.
    nlohmann::json farAhead = serviceRace(63);
    farAhead["syncDate"] = "2030-01-01T00:00:00Z";
    service.script(pullPath, Fault::answer(200, pageAnswer({later}, "next").dump()));
    service.script(pullPath, Fault::answer(200, pageAnswer({earlier, unknownStatus, farAhead}, "").dump()));
    const RaceSync::Report report = sync.sync().get();
    // The race called later was stored by the first sync and is not counted again, and the one
    // with status 9 is skipped. That leaves earlier and farAhead.
    EXPECT_EQ(report.pulled, 2);
    EXPECT_EQ(report.health.pull, Outcome::clean);
    EXPECT_EQ(cursor(), at(2024, 8, 1, 13));
    EXPECT_EQ(recorder.lines(SyncLog::Level::warning),
              std::vector<std::string>{"Skipping a pulled race without a known status or any date."});
}

TEST_F(RaceSyncTest, ARepeatedContinuationTokenEndsThePullAsFailed) {
    service.script(pullPath, Fault::answer(200, pageAnswer({serviceRace(60)}, "again").dump()));
    // The second page names the token that led to it. Following it again could go on for ever, so
    // the pull stops after two requests. Both races stay stored, but the cursor does not move.
    service.script(pullPath, Fault::answer(200, pageAnswer({serviceRace(61)}, "again").dump()));
    const RaceSync::Report report = sync.sync().get();
    EXPECT_EQ(report.pulled, 2);
    EXPECT_EQ(report.health.pull, Outcome::failed);
    EXPECT_EQ(world.count(pullPath), 2U);
    EXPECT_EQ(cursor(), std::nullopt);
}

TEST_F(RaceSyncTest, APageWithNothingToStoreCallsNothingBack) {
    nlohmann::json unknownStatus = serviceRace(62);
    unknownStatus["status"] = 9;
    // The page is not empty, but its one race is skipped for its status, so the import has nothing
    // to announce.
    service.script(pullPath, Fault::answer(200, pageAnswer({unknownStatus}, nullptr).dump()));
    EXPECT_EQ(sync.sync().get().pulled, 0);
    EXPECT_EQ(imported, 0);
}

TEST_F(RaceSyncTest, SettlesTheRacesTheServiceAnsweredForAndOffersTheRestAgain) {
    record(100);
    const auto queued = database->racesToPush(99);
    nlohmann::json results = nlohmann::json::array();
    // Answers for 98 of the 100 races: the first gets status 1, a refusal, and the other 97 get 0.
    for (size_t i = 0; i < 98; ++i) {
        results.push_back({{"raceId", queued[i].id.text()}, {"status", i == 0 ? 1 : 0}});
    }
    // A result for an id that was not sent must be passed over and not counted.
    results.push_back({{"raceId", Uuid::random().text()}, {"status", 0}});
    service.script(pushPath, Fault::answer(200, nlohmann::json{{"data", {{"results", results}}}}.dump()));
    const RaceSync::Report report = sync.push().get();
    // 97 races from the scripted answer and 2 from the second request, which the service answers
    // itself.
    EXPECT_EQ(report.onServer, 97 + 2);
    EXPECT_EQ(report.refused, 1);
    EXPECT_EQ(report.health.push, Outcome::clean) << "a refusal is counted, not a push that did not finish";
    EXPECT_EQ(recorder.errors(), std::vector<std::string>{"The server refused 1 races."});
    // The omitted race went with the second batch.
    EXPECT_EQ(world.count(pushPath), 2U);
    // The scripted answer replaced the service's own handling of the first request, so it holds
    // just the two races of the second.
    EXPECT_EQ(world.sync.races(world.guestEmail()).size(), 2U);
    EXPECT_EQ(database->pendingChangeCount(), 0);
}

TEST_F(RaceSyncTest, RefusesARaceThatCannotBeUploaded) {
    const TypingText typed = storedText();
    TypingRace unfinished = ownRace(typed, 30, clock);
    // Without its round timing the race cannot be made into an upload.
    unfinished.roundTiming.reset();
    // Stores the race and its queue item by hand in one write, because record makes finished runs,
    // which can be uploaded.
    database->writer().write([&](Connection& db) {
        insertRecord(db, unfinished);
        static_cast<void>(enqueueSyncItem(db, database->userID(), clock, unfinished.id, "TypingRace",
                                          SyncItemType::race, SyncItemAction::create));
    });
    record(1);
    const RaceSync::Report report = sync.push().get();
    // The race that cannot be sent is marked failed and does not keep the good one from going out.
    EXPECT_EQ(report.onServer, 1);
    EXPECT_EQ(report.refused, 1);
    EXPECT_EQ(queue().size(), 1U);
    EXPECT_EQ(queue().front().status, SyncItemStatus::failed);
}

TEST_F(RaceSyncTest, WithoutASigningKeyTheRacesStayHere) {
    record(2);
    // Leaves out the wait callback, which has a default. The missing signer ends the push clean,
    // and both races stay pending.
    RaceSync unsigned_(
        database, session, std::nullopt, [](const std::string& code) { return code; }, recorder.log());
    EXPECT_EQ(unsigned_.push().get(), (RaceSync::Report{0, 0, 0, {Outcome::notRun, Outcome::clean}}));
    EXPECT_EQ(recorder.lines(SyncLog::Level::info),
              std::vector<std::string>{"No race signing key: races stay on this computer."});
    EXPECT_FALSE(unsigned_.running().has_value());
    EXPECT_EQ(database->pendingChangeCount(), 2);
}

TEST_F(RaceSyncTest, AFailedPushKeepsTheBatchForTheNextPush) {
    record(2);
    // One dropped connection is enough to fail the push, since it does not try again by itself as
    // the pull does after a 503. The next push sends both races.
    service.script(pushPath, Fault::droppedConnection());
    EXPECT_EQ(sync.push().get().health.push, Outcome::failed);
    EXPECT_EQ(recorder.reported(), std::vector<std::string>{"Pushing races failed"});
    EXPECT_EQ(database->pendingChangeCount(), 2);
    EXPECT_EQ(sync.push().get().onServer, 2);
}

TEST_F(RaceSyncTest, TurnsAPulledRaceIntoALocalOne) {
    PulledRace pulled;
    pulled.id = Uuid::random();
    pulled.languageCode = "en";
    // Both spaces after the first word count as characters, 3 + 2 + 3 + 1 + 5 = 14, but they do
    // not make a fourth word.
    pulled.typingTextContent = "one  two three";
    // createdAt is not set, so the local race takes this start as its creation date.
    pulled.startingAt = at(2024, 8, 1);
    pulled.finishedAt = at(2024, 8, 1, 12, 1);
    // The two sector values add up to this total, and all three reach the round timing unchanged.
    pulled.totalTicks = 600'000'000;
    pulled.sectorTicks = {300'000'000, 300'000'000};
    pulled.operations = {{"a", 0, 1, 10, true}, {"b", 1, 0, 20, false}};
    pulled.mistakes = {{"one", "n", 1, 200}};
    pulled.status = 3;
    const auto race = RaceSync::makeRace(pulled);
    ASSERT_TRUE(race.has_value());
    EXPECT_EQ(race->createdAt, at(2024, 8, 1));
    EXPECT_EQ(race->textCharactersCount, 14);
    EXPECT_EQ(race->textTotalWords, 3);
    // No speed was set, and none is worked out from the times.
    EXPECT_EQ(race->wpm, std::nullopt);
    EXPECT_EQ(race->roundTiming,
              (RoundTiming{TimeSpan{600'000'000}, {TimeSpan{300'000'000}, TimeSpan{300'000'000}}}));
    EXPECT_EQ(race->operations->front().type, TypingOperationType::remove);
    EXPECT_EQ(race->operations->front().textIndex, -1);
    EXPECT_EQ(race->mistakes->front().timeSpan, TimeSpan{200});
    // The service holds the race already, so it arrives marked as synced.
    EXPECT_TRUE(race->isSynced);
    // No text id was set above, yet the local race must not be left with the empty one.
    EXPECT_NE(race->typingTextId, Uuid{});

    // Without a start, a finish or a creation date the race has no date at all and is refused.
    pulled.startingAt.reset();
    pulled.finishedAt.reset();
    EXPECT_EQ(RaceSync::makeRace(pulled), std::nullopt);
    // Puts a date back, so that the status alone explains the next refusal: 3 was accepted above,
    // 6 is not.
    pulled.createdAt = at(2024, 8, 1);
    pulled.status = 6;
    EXPECT_EQ(RaceSync::makeRace(pulled), std::nullopt);
}

// Races recorded under an account and not sent before it signs out wait for it: the guest that comes next
// gets only its own, and the account gets its races when it signs in again.
TEST_F(RaceSyncTest, RacesLeftBySigningOutReachOnlyTheirAccountWhenItSignsInAgain) {
    service.addUser("ada@example.com", "correct horse");
    const Uuid ada = session.login("ada@example.com", "correct horse", {}).userId;
    static_cast<void>(sync.sync().get());
    record(2);
    // The one push that signing out tries does not get through.
    service.script(pushPath, Fault::answer(503));
    EXPECT_EQ(sync.push().get().health.push, Outcome::failed);
    // Asked by account id, because the count without one follows the account the database works
    // for at the moment.
    EXPECT_EQ(database->pendingChangeCount(ada), 2);

    const Account guest = session.signOut({});
    // Stops the test here on failure, since the checks below prove nothing if both accounts are
    // the same.
    ASSERT_NE(guest.userId, ada);
    // Has to come before record, or the next race would be queued for the account that signed out.
    database->syncAs(guest.userId);
    record(1);
    EXPECT_EQ(database->pendingChangeCount(), 1);
    EXPECT_EQ(sync.sync().get().health, (SyncHealth{Outcome::clean, Outcome::clean}));
    EXPECT_EQ(world.sync.races(guest.email).size(), 1U);
    EXPECT_TRUE(world.sync.races("ada@example.com").empty());
    // The guest's clean sync has emptied its own queue and left these two races alone.
    EXPECT_EQ(database->pendingChangeCount(ada), 2);
    EXPECT_EQ(database->pendingChangeCount(), 0);

    static_cast<void>(session.login("ada@example.com", "correct horse", {}));
    database->syncAs(ada);
    EXPECT_EQ(database->pendingChangeCount(), 2);
    static_cast<void>(sync.sync().get());
    EXPECT_EQ(world.sync.races("ada@example.com").size(), 2U);
    // Unchanged since the guest's own sync: the two races went to their account and not to the
    // guest as well.
    EXPECT_EQ(world.sync.races(guest.email).size(), 1U);
    EXPECT_EQ(database->pendingChangeCount(ada), 0);
    EXPECT_EQ(database->pendingChangeCount(guest.userId), 0);
}

} // namespace
} // namespace keystrel
