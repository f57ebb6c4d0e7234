#include "../SyncTestSupport.h"
#include "app/support/SyncPass.h"
#include "app/sync/bridge/QtSyncLog.h"
#include "app/sync/bridge/SynchroniserBridge.h"
#include "support/QtTestApplication.h"
#include "sync/RaceSync.h"

#include <gtest/gtest.h>
#include <optional>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr const char* registerPath = "api/v2/auth/register/guest";
constexpr const char* pushPath = "api/v2/usersprofile/typing/race";

// The profile step of a full pass, as the account model runs it: a refresh that registers the guest on the
// way, and the account's place on the service told to the status.
class SessionProfile final : public ProfileSyncing {
public:
    SessionProfile(AuthSession& session, SyncStatus& status) : session_(session), status_(status) {}

    void syncProfile(std::function<void()> done) override {
        try {
            static_cast<void>(session_.syncProfile({}));
        } catch (const APIError& error) {
            if (error.isTemporary()) {
                status_.noteUnreachable();
            }
        } catch (const std::exception&) {
        }
        status_.setIsOnServer(session_.account() && session_.account()->isOnServer);
        done();
    }

private:
    AuthSession& session_;
    SyncStatus& status_;
};

// The application's sync wiring over the fake service with retries a few milliseconds apart: the status,
// the race synchroniser on its worker behind its bridge, the full pass and the profile step.
class SyncRecoveryTest : public SyncTestOn<RaceQueryFixture> {
protected:
    static void SetUpTestSuite() { key = std::make_unique<ThrowAwayKey>(); }
    static void TearDownTestSuite() { key.reset(); }

    SyncRecoveryTest() {
        ensureCoreApplication();
        clock = at(2024, 8, 2, 9);
        world.sync.checkRaces(
            {key->publicKeyPem(), raceMarkers().start, raceMarkers().separator, raceMarkers().end});
    }

    // Builds the wiring over `over`, which must outlive it.
    void wire(AuthSession& over) {
        SyncStatus::Services services;
        services.retryDelay = [this](int attempt) {
            attempts.push_back(attempt);
            return 5ms;
        };
        services.track = [](std::string_view) {};
        services.failed = [](std::string_view, const std::exception&) {};
        status = std::make_unique<SyncStatus>(true, "dev", database, std::move(services));
        status->setRetries(true);
        races = std::make_unique<RaceSync>(
            database, over, key->signer(raceMarkers()), [](const std::string&) { return "English"; },
            qtSyncLog(status.get()), [](std::chrono::milliseconds, std::stop_token) {});
        bridge = std::make_unique<SynchroniserBridge<RaceSync>>(*races, SyncKind::races, *status);
        profile = std::make_unique<SessionProfile>(over, *status);
        SyncContext context;
        context.account = profile.get();
        context.status = status.get();
        context.races = bridge.get();
        pass = std::make_unique<SyncPass>(context);
        status->setSyncNow([this] { pass->runAllSyncs(); });
        // An unreachable service shows only between a failed attempt and the next, a few milliseconds
        // apart: what it showed is kept as it changes, so that a busy machine cannot hide it from a poll.
        const auto keep = [this] {
            if (status->state() == SyncStatus::State::Unreachable) {
                unreachable = Unreachable{status->nextRetry().has_value(), status->canSyncNow()};
            }
        };
        QObject::connect(status.get(), &SyncStatus::stateChanged, status.get(), keep);
        QObject::connect(status.get(), &SyncStatus::nextRetryChanged, status.get(), keep);
    }

    void record(int count) {
        const TypingText typed = storedText();
        for (int i = 0; i < count; ++i) {
            clock += 1s;
            database->saveRace(finishedRun(typed, 40.0F + static_cast<float>(i), seconds(20)));
        }
    }

    [[nodiscard]] bool settled(AuthSession& over, std::size_t expected) const {
        return status->state() == SyncStatus::State::Synced && over.account() &&
               world.sync.races(over.account()->email).size() == expected;
    }

    void TearDown() override {
        if (races) {
            races->stop();
        }
    }

    static inline std::unique_ptr<ThrowAwayKey> key;
    std::vector<int> attempts;
    std::unique_ptr<SyncStatus> status;
    std::unique_ptr<RaceSync> races;
    std::unique_ptr<SynchroniserBridge<RaceSync>> bridge;
    std::unique_ptr<SessionProfile> profile;
    std::unique_ptr<SyncPass> pass;
    // What the status offered while it last showed the service unreachable.
    struct Unreachable {
        bool hasNextRetry = false;
        bool canSyncNow = false;
    };
    std::optional<Unreachable> unreachable;
};

TEST_F(SyncRecoveryTest, AServiceDownAtStartIsTriedAgainUntilTheGuestRegistersAndEveryRaceArrives) {
    for (int i = 0; i < 4; ++i) {
        service.script(registerPath, Fault::answer(503));
    }
    const auto fresh = world.makeSessionWithoutAccount();
    static_cast<void>(fresh->restore(database->userID(), {}));
    ASSERT_FALSE(fresh->account()->isOnServer);
    record(3);
    wire(*fresh);

    // The launch sync, and nothing from the user after it.
    pass->runAllSyncs();
    ASSERT_TRUE(runEventsUntil([&] { return unreachable.has_value(); }));
    EXPECT_TRUE(unreachable->hasNextRetry);
    EXPECT_TRUE(unreachable->canSyncNow);

    ASSERT_TRUE(runEventsUntil([&] { return settled(*fresh, 3); }));
    EXPECT_TRUE(fresh->account()->isOnServer);
    EXPECT_EQ(status->pending(), 0);
    // The waits grew while the service stayed down, and stop once it answers.
    ASSERT_GE(attempts.size(), 2U);
    EXPECT_EQ(attempts.front(), 0);
    EXPECT_EQ(attempts[1], 1);
    EXPECT_FALSE(status->nextRetry().has_value());
}

TEST_F(SyncRecoveryTest, AnOutageInTheMiddleOfASessionEndsWithTheRacesSentWithoutAUserAction) {
    wire(session);
    status->setIsOnServer(true);
    pass->runAllSyncs();
    ASSERT_TRUE(runEventsUntil([&] { return settled(session, 0); }));

    for (int i = 0; i < 3; ++i) {
        service.script(pushPath, Fault::answer(503));
    }
    record(2);
    pass->handleLocalChange({}, SyncKind::races);
    ASSERT_TRUE(runEventsUntil([&] { return unreachable.has_value(); }));
    ASSERT_TRUE(runEventsUntil([&] { return settled(session, 2); }));
    EXPECT_FALSE(status->isUnreachable());
    EXPECT_EQ(database->pendingChangeCount(), 0);
}

TEST_F(SyncRecoveryTest, WhatThisCopyCannotSendIsKeptNotWaitingAndTheRefusedRacesAreCounted) {
    wire(session);
    status->setIsOnServer(true);
    record(1);
    // A reward that no claim can be made for without the markers.
    static_cast<void>(database->unlockEntitlements({{"fox", "Fox"}}, "avatar"));
    status->setUnsendable({SyncItemType::entitlement});
    EXPECT_EQ(status->kept(), 1);
    // The service checks races against another key and refuses this one: it is counted as refused, not as
    // synced.
    const ThrowAwayKey other;
    world.sync.checkRaces(
        {other.publicKeyPem(), raceMarkers().start, raceMarkers().separator, raceMarkers().end});
    pass->runAllSyncs();
    ASSERT_TRUE(runEventsUntil([&] { return status->refused() == 1 && status->runningJobs() == 0; }));
    EXPECT_EQ(status->pending(), 0);
    EXPECT_EQ(status->kept(), 1);
}

} // namespace
} // namespace keystrel
