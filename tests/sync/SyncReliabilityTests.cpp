#include "SyncTestSupport.h"
#include "data/DataFolder.h"
#include "sync/RaceSync.h"
#include "sync/TextSync.h"

#include <csignal>
#include <map>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr const char* racePullPath = "api/v2/usersprofile/typing/sync";
constexpr const char* racePushPath = "api/v2/usersprofile/typing/race";
constexpr const char* textPullPath = "api/v2/typingtexts/sync";
constexpr const char* textsPath = "api/v1/typingtexts";

SyncLog quietLog() {
    return {[](SyncLog::Level, const std::string&) {}, [](const std::exception&, std::string_view) {}};
}

// The races and texts of one account, kept in a database file and on the fake service, synced through
// every fault a connection and a process can meet. Each test ends with both sides in step.
class SyncReliabilityTest : public SyncTestOn<RaceQueryFixture> {
protected:
    static void SetUpTestSuite() { key = std::make_unique<ThrowAwayKey>(); }
    static void TearDownTestSuite() { key.reset(); }

    SyncReliabilityTest() {
        clock = at(2024, 8, 2, 9);
        database = AppDatabase::open("keystrel");
        world.sync.checkRaces(
            {key->publicKeyPem(), raceMarkers().start, raceMarkers().separator, raceMarkers().end});
    }

    // The synchronisers of this process, made on first use, over `on` and the test's session.
    struct Synchronisers {
        RaceSync races;
        TextSync texts;
    };
    static std::unique_ptr<Synchronisers> makeSynchronisers(const std::shared_ptr<AppDatabase>& on,
                                                            AuthSession& session, SyncLog log) {
        const auto noWait = [](std::chrono::milliseconds, std::stop_token) {};
        return std::unique_ptr<Synchronisers>(
            new Synchronisers{RaceSync(
                                  on, session, key->signer(raceMarkers()),
                                  [](const std::string& code) { return code; }, log, noWait),
                              TextSync(on, session, {"en"}, log, noWait)});
    }
    Synchronisers& synchronisers() {
        if (!own) {
            own = makeSynchronisers(database, session, recorder.log());
        }
        return *own;
    }

    // One full sync of the texts and then the races; true when both ran clean.
    bool syncAll(Synchronisers& with) {
        const TextSync::Report texts = with.texts.sync().get();
        const RaceSync::Report races = with.races.sync().get();
        const auto clean = [](const SyncHealth& health) {
            return health.pull == SyncHealth::Outcome::clean && health.push == SyncHealth::Outcome::clean;
        };
        return clean(texts.health) && clean(races.health);
    }

    // Full syncs until one runs clean with nothing left to push.
    void syncToTheEnd() {
        for (int round = 0; round < 20; ++round) {
            if (syncAll(synchronisers()) && database->pendingChangeCount() == 0) {
                return;
            }
        }
        ADD_FAILURE() << "the syncs never came to an end";
    }

    // Small finished runs of this device, queued as the race recording queues them.
    void queueLocalRaces(int count, int firstSecond = 0) {
        const TypingText typed = storedText();
        database->writer().write([&](Connection& db) {
            for (int i = 0; i < count; ++i) {
                TypingRace race = raceOn(typed, 40, at(2024, 8, 1) + std::chrono::seconds(firstSecond + i));
                race.userId = database->userID();
                insertRecord(db, race);
                static_cast<void>(enqueueSyncItem(db, database->userID(), clock, race.id, "TypingRace",
                                                  SyncItemType::race, SyncItemAction::create));
            }
        });
    }

    void addServiceRaces(int count) {
        for (int i = 0; i < count; ++i) {
            RaceUpload race = finishedRace("one two", 50);
            JsonWriter writer;
            writeJson(writer, race);
            world.sync.addPulledRace(world.guestEmail(), nlohmann::json::parse(std::move(writer).take()),
                                     at(2024, 7, 1) + std::chrono::seconds(i));
        }
    }

    void addLocalTexts(int count) {
        for (int i = 0; i < count; ++i) {
            database->addCustomText({"Mine " + std::to_string(texts++), "Words of my own", "en", {}, {}, 45});
        }
    }

    void addServiceTexts(int count) {
        for (int i = 0; i < count; ++i) {
            world.sync.addPulledText(world.guestEmail(),
                                     {{"id", Uuid::random().text()},
                                      {"title", "Feed " + std::to_string(texts++)},
                                      {"text", "Words from elsewhere"},
                                      {"languageCode", "en"},
                                      {"isForUser", true}},
                                     at(2024, 7, 1) + std::chrono::seconds(i));
        }
    }

    // Every race and user text on the service once and synced here, every one of the service's stored
    // here once (but those that cannot be read), nothing waiting, and a sound database file.
    void expectInStep(const std::set<std::string>& unreadable = {}) {
        std::unordered_map<std::string, int> onService;
        for (const auto& race : world.sync.races(world.guestEmail())) {
            if (!unreadable.contains(race.value("id", ""))) {
                ++onService[race.value("id", "")];
            }
        }
        database->read([&](Connection& db) {
            EXPECT_EQ(db.row("PRAGMA integrity_check")->get<std::string>("integrity_check"), "ok");
            std::unordered_map<std::string, int> here;
            for (const Row& row : db.rows("SELECT id, isSynced FROM typingRace")) {
                const std::string id = lowerCaseText(row.get<Uuid>("id"));
                ++here[id];
                EXPECT_TRUE(row.get<bool>("isSynced")) << id;
                EXPECT_EQ(onService[id], 1) << id;
            }
            for (const auto& [id, times] : onService) {
                EXPECT_EQ(times, 1) << id;
                EXPECT_EQ(here[id], 1) << id;
            }
            std::unordered_map<std::string, int> textsHere;
            for (const Row& row : db.rows("SELECT id FROM typingText WHERE isUserOwned = 1")) {
                ++textsHere[lowerCaseText(row.get<Uuid>("id"))];
            }
            std::unordered_map<std::string, int> textsThere;
            for (const auto& text : world.sync.texts(world.guestEmail())) {
                ++textsThere[lowerCaseText(*Uuid::parse(text.value("id", "")))];
            }
            EXPECT_EQ(textsHere.size(), textsThere.size());
            for (const auto& [id, times] : textsHere) {
                EXPECT_EQ(textsThere[id], 1) << id;
            }
        });
        EXPECT_EQ(database->pendingChangeCount(), 0);
    }

    static inline std::unique_ptr<ThrowAwayKey> key;
    DataFolder folder;
    std::unique_ptr<Synchronisers> own;
    int texts = 0;
};

TEST_F(SyncReliabilityTest, ADroppedConnectionLosesNothing) {
    queueLocalRaces(150);
    addServiceRaces(250);
    addLocalTexts(3);
    // Mid-page, once a page was stored; after a batch was kept but before its answer; mid text upload.
    service.script(racePullPath, Fault{});
    service.script(racePullPath, Fault::droppedConnection());
    service.script(racePushPath, Fault::droppedAfterServing());
    service.script(textsPath, Fault{});
    service.script(textsPath, Fault::droppedAfterServing());
    service.script(textPullPath, Fault::droppedConnection());
    syncToTheEnd();
    expectInStep();
    EXPECT_EQ(world.sync.races(world.guestEmail()).size(), 400U);
}

TEST_F(SyncReliabilityTest, BadPagesAndRecordsHoldNothingBack) {
    queueLocalRaces(20);
    addServiceRaces(120);
    addServiceTexts(3);
    // One record without a usable id never reads; the rest of its page does.
    world.sync.addPulledRace(world.guestEmail(), {{"id", "not a race"}, {"languageCode", "en"}},
                             at(2024, 7, 2));
    // A race dated far ahead is stored, but the cursor does not move past the races after it.
    RaceUpload ahead = finishedRace("far ahead", 70);
    JsonWriter writer;
    writeJson(writer, ahead);
    world.sync.addPulledRace(world.guestEmail(), nlohmann::json::parse(std::move(writer).take()),
                             systemNow() + std::chrono::hours(24 * 400));
    service.script(racePullPath, Fault::malformedJson());
    const nlohmann::json loop{
        {"data", {{"paginationItems", nlohmann::json::array()}, {"continuationToken", "0"}}}};
    service.script(racePullPath, Fault::answer(200, loop.dump()));
    service.script(racePullPath, Fault::answer(200, loop.dump()));
    syncToTheEnd();
    expectInStep({"not a race"});
    EXPECT_LE(*database->raceCursor(session.account()->userId), systemNow());
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM typingRace"), 20 + 120 + 1);
    EXPECT_FALSE(recorder.lines(SyncLog::Level::warning).empty());
}

TEST_F(SyncReliabilityTest, AChildKilledAtRandomWhileSyncingLosesNothing) {
    queueLocalRaces(200);
    addServiceRaces(300);
    addLocalTexts(4);
    addServiceTexts(4);
    std::mt19937 random(20);
    // No connection of this process to the file lives across a fork.
    database.reset();
    for (int round = 0; round < 8; ++round) {
        const int firstSecond = 10'000 + round * 1'000;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto file = AppDatabase::open("keystrel");
            auto childSession = world.makeSession();
            auto syncs = makeSynchronisers(file, *childSession, quietLog());
            database = file;
            for (int i = 0;; ++i) {
                queueLocalRaces(3, firstSecond + 3 * i);
                syncAll(*syncs);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 400));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    database = AppDatabase::open("keystrel");
    syncToTheEnd();
    expectInStep();
    EXPECT_GE(count("SELECT COUNT(*) AS n FROM typingRace"), 500);
}

// A bounded soak: ten thousand small races, half recorded here and half elsewhere, through seeded
// temporary refusals and dropped connections.
TEST_F(SyncReliabilityTest, ASoakOfTenThousandRacesThroughSeededFaultsEndsInStep) {
    queueLocalRaces(5'000);
    addServiceRaces(5'000);
    std::mt19937 random(2024);
    // A path meets at most one fault at a time: one scripted for a push that never came would wait for it.
    std::map<std::string, size_t> requestsWhenScripted;
    const auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < 400 && std::chrono::steady_clock::now() - started < 60s; ++round) {
        for (const char* path : {racePullPath, racePushPath}) {
            if (const auto found = requestsWhenScripted.find(path);
                found != requestsWhenScripted.end() && world.count(path) == found->second) {
                continue;
            }
            requestsWhenScripted[path] = world.count(path);
            switch (random() % 4) {
            case 0:
                service.script(path, Fault::answer(503));
                break;
            case 1:
                service.script(path, Fault::droppedConnection());
                break;
            case 2:
                service.script(path, Fault::droppedAfterServing());
                break;
            default:
                requestsWhenScripted.erase(path);
                break;
            }
        }
        const RaceSync::Report report = synchronisers().races.sync().get();
        if (report.health == SyncHealth{SyncHealth::Outcome::clean, SyncHealth::Outcome::clean} &&
            database->pendingChangeCount() == 0) {
            break;
        }
    }
    syncToTheEnd();
    expectInStep();
    EXPECT_EQ(world.sync.races(world.guestEmail()).size(), 10'000U);
}

} // namespace
} // namespace keystrel
