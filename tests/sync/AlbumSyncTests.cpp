/*
 * Tests how AlbumSync sends queued album attempts to a scripted service and merges the progress it
 * reads back. queueAttempts fills the local queue, service.script sets the answers that the next
 * requests to a path will get, and run performs a push or a full sync and waits for its report.
 * The tests then compare that report with the queue, the request counts and the recorded log
 * lines. Scripted answers are used up in order, so they have to be set before the run they are
 * meant for.
 */
#include "SyncTestSupport.h"
#include "api/formats/ServiceJson.h"
#include "sync/AlbumSync.h"

namespace keystrel {
namespace {

using namespace testing;
using Outcome = SyncHealth::Outcome;

constexpr const char* attemptPath = "api/v1/usersprofile/album/sync";

// The album id goes into the path in lower case, the form the uploaded attempt, step and run ids
// also take.
std::string progressPath(const Uuid& albumID) {
    return "api/v1/usersprofile/album/" + lowerCaseText(albumID) + "/progress";
}

class AlbumSyncTest : public SyncTest {
protected:
    // Blocks until the future is ready, so the changes to the queue and the log are in place when
    // it returns. With pull false the pull's outcome stays notRun.
    AlbumSync::Report run(bool pull) { return (pull ? sync.sync() : sync.push()).get(); }

    // Queues one attempt on each of `count` steps of a new album.
    std::vector<AlbumRunStep> queueAttempts(size_t count) {
        auto [album, steps] = keepAlbumOf(count);
        // Each attempt passes its step and opens the next.
        for (const AlbumRunStep& step : steps) {
            EXPECT_TRUE(attempt(step.id).has_value());
            // Moves the test clock on so that the attempts are not all made at the same moment.
            advance(std::chrono::seconds(1));
        }
        // Kept in the fixture for use after the call. The steps are read again below because the
        // attempts have changed them since keepAlbumOf returned them.
        albumID = album.id;
        return currentSteps(album.id);
    }

    [[nodiscard]] std::vector<SyncItemStatus> queueStatuses() {
        std::vector<SyncItemStatus> statuses;
        for (const SyncQueueItem& item : queue()) {
            // Takes album attempts alone, so an item of another type cannot upset the expected
            // list. An attempt that was sent has left the queue and adds no status.
            if (item.itemType == SyncItemType::albumAttempt) {
                statuses.push_back(item.status);
            }
        }
        return statuses;
    }

    Uuid albumID;
    // Uses the base fixture's database, session and recorder, which are built before this member
    // and destroyed after it.
    AlbumSync sync{database, session, recorder.log()};
};

TEST_F(AlbumSyncTest, PushesEachAttemptAndDropsOnlyTheOneTheServiceRefuses) {
    queueAttempts(3);
    service.script(attemptPath, Fault::answer(200));
    // Two answers are scripted for three attempts: the first is accepted, the second refused, and
    // the third gets the service's ordinary answer. The push goes on after the refusal, which is
    // why three requests are counted.
    service.script(attemptPath, Fault::answer(400, R"({"title": "That step is gone."})"));
    EXPECT_EQ(run(false).health, (SyncHealth{Outcome::notRun, Outcome::failed}));
    EXPECT_EQ(world.count(attemptPath), 3U);
    EXPECT_EQ(queueStatuses(), std::vector{SyncItemStatus::failed});
    EXPECT_EQ(recorder.errors(),
              std::vector<std::string>{"The server refused an album attempt: That step is gone."});
    // errors holds the whole line with the service's title, reported just the fixed part before
    // it.
    EXPECT_EQ(recorder.reported(), std::vector<std::string>{"The server refused an album attempt"});
    // A failed item stays in the queue but is no longer a pending change.
    EXPECT_EQ(database->pendingChangeCount(), 0);
}

// With refused set, the attempt is marked failed and the push goes on to the next one; otherwise
// the push stops and both attempts stay pending. The name becomes part of the test's name, so it
// must be unique and made of letters and digits.
struct PushAnswerCase {
    const char* name;
    Fault fault;
    bool refused;
};

class AlbumPushAnswerTest : public AlbumSyncTest, public ::testing::WithParamInterface<PushAnswerCase> {};

// A temporary answer never drops an attempt, even when the service words it as a refusal.
TEST_P(AlbumPushAnswerTest, RefusesOnlyLastingAnswers) {
    queueAttempts(2);
    service.script(attemptPath, GetParam().fault);
    if (GetParam().fault.status == 401) {
        // A 401 makes the client renew the session and send the attempt once more. With a single
        // scripted 401 that repeat would be accepted and the push would not fail.
        service.script(attemptPath, GetParam().fault);
    }
    const AlbumSync::Report report = run(false);
    EXPECT_EQ(report.health.push, Outcome::failed);
    if (GetParam().refused) {
        // The second attempt meets no scripted answer and is accepted, so the refused one is all
        // that is left.
        EXPECT_EQ(world.count(attemptPath), 2U);
        EXPECT_EQ(queueStatuses(), std::vector{SyncItemStatus::failed});
    } else {
        // The second attempt is not tried after a temporary answer. Both requests of the 401 case
        // carry the same attempt.
        EXPECT_EQ(world.count(attemptPath), GetParam().fault.status == 401 ? 2U : 1U);
        EXPECT_EQ(queueStatuses(), (std::vector{SyncItemStatus::pending, SyncItemStatus::pending}));
        EXPECT_EQ(recorder.reported(), std::vector<std::string>{"Pushing an album attempt failed"});
    }
}

// The status decides, not the body: a 422 with a title and a bare 404 are both refusals, while a
// 500 keeps the attempts even though it has a title. A dropped connection gives no answer at all
// and counts as temporary.
INSTANTIATE_TEST_SUITE_P(
    Answers, AlbumPushAnswerTest,
    ::testing::Values(PushAnswerCase{"refusal", Fault::answer(422, R"({"title": "No."})"), true},
                      PushAnswerCase{"unreadable404", Fault::answer(404), true},
                      PushAnswerCase{"worded500", Fault::answer(500, R"({"title": "Busy."})"), false},
                      PushAnswerCase{"unreadable503", Fault::answer(503), false},
                      PushAnswerCase{"rateLimit", Fault::answer(429, R"({"title": "Slow down."})"), false},
                      PushAnswerCase{"timeout", Fault::answer(408, R"({"title": "Too slow."})"), false},
                      PushAnswerCase{"unauthorized", Fault::answer(401), false},
                      PushAnswerCase{"dropped", Fault::droppedConnection(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlbumSyncTest, SendsTheStepAndTheRunInTheServicesNumbering) {
    auto [album, steps] = keepAlbumOf(2);
    albumID = album.id;
    static_cast<void>(attempt(steps.front().id));
    // front needs a list that is not empty, so this relies on the attempt above having been
    // queued.
    const auto item = database->albumAttemptsToPush().front();
    const AlbumAttemptUpload upload = AlbumSync::makeUpload(item, "device-1");
    EXPECT_EQ(upload.albumId, albumID);
    EXPECT_EQ(upload.stepAttempt.id, lowerCaseText(item.attempt.id));
    EXPECT_EQ(upload.stepAttempt.deviceId, "device-1");
    EXPECT_EQ(upload.stepAttempt.raceId, item.attempt.raceId);
    EXPECT_EQ(upload.stepProgress.id, lowerCaseText(steps.front().id));
    // The state is sent as the number of the local enum value, which makes that numbering part of
    // what the service receives.
    EXPECT_EQ(upload.stepProgress.state, static_cast<int64_t>(item.step.state));
    EXPECT_EQ(upload.stepProgress.attemptsCount, 1);
    EXPECT_EQ(upload.albumRun.id, lowerCaseText(item.run.id));
    EXPECT_EQ(upload.albumRun.status, 1);
    EXPECT_EQ(upload.albumRun.deviceId, "device-1");
}

TEST_F(AlbumSyncTest, PullsEveryAlbumWithARunAndCallsBackEvenWithNone) {
    int pulled = 0;
    sync.setOnPulled([&] { ++pulled; });
    EXPECT_EQ(run(true).health, (SyncHealth{Outcome::clean, Outcome::clean}));
    EXPECT_EQ(pulled, 1);
    EXPECT_TRUE(service.requests().size() > 0);
    // No album has a run yet, so there is no progress to ask for. The check above keeps this loop
    // from passing on an empty list.
    for (const auto& request : service.requests()) {
        EXPECT_EQ(request.path.find("/progress"), std::string::npos) << request.path;
    }

    auto [known, knownSteps] = keepAlbumOf(2);
    auto [unknown, unknownSteps] = keepAlbumOf(1);
    auto [failing, failingSteps] = keepAlbumOf(1);
    // The inner double braces make stepProgresses an array with one object. The second step is not
    // mentioned, yet it must come out open, because the merge marks the first one passed.
    world.content.setData(progressPath(known.id), {{"activeRun", {{"status", 0}}},
                                                   {"stepProgresses",
                                                    {{{"typingTextId", knownSteps[0].typingTextId.text()},
                                                      {"state", 2},
                                                      {"attemptsCount", 4},
                                                      {"bestWpm", 61.5},
                                                      {"bestAccuracy", 97}}}}});
    // One failing album marks the whole pull as failed, but the others are still asked and merged,
    // and the callback still runs.
    service.script(progressPath(failing.id), Fault::answer(500));
    EXPECT_EQ(run(true).health.pull, Outcome::failed);
    EXPECT_EQ(pulled, 2);
    const auto merged = currentSteps(known.id);
    EXPECT_EQ(merged[0].state, AlbumRunStep::State::passed);
    EXPECT_EQ(merged[0].attemptCount, 4);
    EXPECT_EQ(merged[1].state, AlbumRunStep::State::open);
    // The album the service does not know answers 404 with its error body, which is no failure.
    EXPECT_EQ(recorder.reported(), std::vector<std::string>{"Pulling album progress failed"});
    EXPECT_EQ(world.count(progressPath(unknown.id)), 1U);
}

TEST_F(AlbumSyncTest, TurnsTheServicesProgressIntoTheMergesAndLeavesOutStepsOutOfRange) {
    // Without a run state there is no progress to merge, so no value comes back.
    EXPECT_EQ(AlbumSync::remoteProgress({std::nullopt, {}}), std::nullopt);
    const Uuid text = Uuid::random();
    // The last three entries are each left out for a single value: -1, -5 and 100.5. Exactly 100
    // is still in range and is kept.
    const AlbumProgress progress{AlbumRunState::notStarted,
                                 {{text, AlbumStepState::ongoing, 2, 40, 90},
                                  {text, AlbumStepState::passed, 3, 50, 100},
                                  {text, AlbumStepState::passed, -1, 50, 90},
                                  {text, AlbumStepState::passed, 3, -5, 90},
                                  {text, AlbumStepState::passed, 3, 50, 100.5F}}};
    const auto remote = AlbumSync::remoteProgress(progress);
    ASSERT_TRUE(remote.has_value());
    // A run the service calls notStarted is active here, so two of its states lead to the same
    // local status.
    EXPECT_EQ(remote->runStatus, AlbumRun::Status::active);
    // Of the step's state just passed or not is kept: ongoing becomes false.
    EXPECT_EQ(remote->steps,
              (std::vector<RemoteAlbumProgress::Step>{{text, false, 2, 40, 90}, {text, true, 3, 50, 100}}));
    for (const auto& [state, status] : {std::pair{AlbumRunState::active, AlbumRun::Status::active},
                                        std::pair{AlbumRunState::completed, AlbumRun::Status::completed},
                                        std::pair{AlbumRunState::abandoned, AlbumRun::Status::abandoned}}) {
        EXPECT_EQ(AlbumSync::remoteProgress({state, {}})->runStatus, status);
    }
}

TEST_F(AlbumSyncTest, WithoutAnAccountPushesNothing) {
    queueAttempts(1);
    auto signedOut = world.makeSessionWithoutAccount();
    // Shares the database with the fixture, so it sees the attempt queued above; the missing
    // account is the one thing that holds it back.
    AlbumSync offline(database, *signedOut, recorder.log());
    // Having no account is not a failure: the push ends clean, sends nothing and leaves the
    // attempt pending.
    EXPECT_EQ(offline.push().get().health.push, Outcome::clean);
    EXPECT_EQ(world.count(attemptPath), 0U);
    EXPECT_EQ(queueStatuses(), std::vector{SyncItemStatus::pending});
}

} // namespace
} // namespace keystrel
