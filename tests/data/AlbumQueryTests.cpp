/*
 * Runs the album queries against a database and checks what they store and return. Keeping an
 * album creates a run with one step for each text that is not the user's own, and the first step
 * is open while the others are locked. Saving an attempt updates its step, may pass it and open
 * the next one, and queues the attempt for the service. Resets and progress from other devices
 * change the same rows. Most tests build an album through the fixture, move its clock by hand and
 * read the rows back.
 */
#include "QueryFixture.h"

namespace keystrel {
namespace {

using State = AlbumRunStep::State;
using namespace std::chrono_literals;

class AlbumQueries : public QueryTest {};

TEST_F(AlbumQueries, KeepingAnAlbumStoresItsTextsAndAFirstRun) {
    const Album album = makeAlbum();
    // The texts are given out of order on purpose: steps follow the album sequence 2, 5, 9, and
    // the gaps between the numbers are kept.
    database->keepAlbum(album, {makeText(9), makeText(2), makeText(5, StepConditions{1, 2, 3})});
    const auto progress = database->albumProgress(album.id);
    ASSERT_TRUE(progress && progress->run);
    EXPECT_EQ(progress->album.userId, database->userID());
    // The stored count is the number of texts given, three here, not the count that the album came
    // with.
    EXPECT_EQ(progress->album.textsCount, 3);
    EXPECT_EQ(progress->run->status, AlbumRun::Status::active);
    EXPECT_EQ(progress->run->albumVersion, 1);
    ASSERT_EQ(progress->steps.size(), 3U);
    std::vector<int64_t> sequences;
    std::vector<State> states;
    for (const auto& step : progress->steps) {
        sequences.push_back(step.step.sequence);
        states.push_back(step.step.state);
        EXPECT_EQ(step.step.attemptCount, 0);
    }
    EXPECT_EQ(sequences, (std::vector<int64_t>{2, 5, 9}));
    // Only the lowest sequence starts open; a later step is opened by a pass of the one before it.
    EXPECT_EQ(states, (std::vector<State>{State::open, State::locked, State::locked}));
    EXPECT_EQ(progress->steps[1].step.conditions, (StepConditions{1, 2, 3}));
    // A text without conditions of its own gets the default ones, not those of a neighbouring
    // text.
    EXPECT_EQ(progress->steps[0].step.conditions, StepConditions{});

    // Keeping it again changes nothing, whatever the new copy holds.
    Album changed = album;
    changed.title = "Other";
    database->keepAlbum(changed, {makeText(1)});
    EXPECT_EQ(database->album(album.id)->title, "Album");
    // A second run would split the progress, so the count must still be one after the repeated
    // call.
    EXPECT_EQ(database->read([](Connection& db) {
        return db.row("SELECT COUNT(*) AS n FROM albumRun")->get<int64_t>("n");
    }),
              1);
}

TEST_F(AlbumQueries, KeptTextsKeepTheirContentAndTheUsersOwnTextsStayTheirs) {
    // Two texts are in the database before the album arrives: one from elsewhere that the user
    // marked as a favourite, and one that the user wrote. The album then brings both ids again.
    TypingText earlier = makeText();
    earlier.text = "stored content";
    earlier.isFavorite = true;
    TypingText own = makeText();
    own.isUserOwned = true;
    own.submittedByUserId = database->userID();
    database->write([&](Connection& db, Date) {
        insertRecord(db, earlier);
        insertRecord(db, own);
    });
    const Album album = makeAlbum();
    TypingText earlierAgain = earlier;
    earlierAgain.text = "new content";
    earlierAgain.albumSequence = 1;
    TypingText ownAgain = own;
    ownAgain.albumSequence = 2;
    database->keepAlbum(album, {earlierAgain, ownAgain});

    const auto stored = fetch<TypingText>(earlier.id);
    EXPECT_EQ(stored->text, "stored content");
    EXPECT_TRUE(stored->isFavorite);
    // The existing row is linked to the album and given its place there, while its content and
    // favourite mark stay as they were.
    EXPECT_EQ(stored->albumId, album.id);
    EXPECT_EQ(stored->albumSequence, 1);
    // The user's own text is compared as a whole record, so even a link to the album would fail
    // here. It also gets no step, which is why the run below has one step for two texts.
    EXPECT_EQ(fetch<TypingText>(own.id), own);
    const auto steps = currentSteps(album.id);
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(steps[0].typingTextId, earlier.id);
}

TEST_F(AlbumQueries, AnAlbumWithoutTextsOrRunsReportsItsOwnCount) {
    const Album album = makeAlbum();
    database->keepAlbum(album, {});
    auto kept = database->keptAlbums("en");
    ASSERT_EQ(kept.size(), 1U);
    // With no steps to count, the total comes from the album's own figure, so the list does not
    // show an album of zero texts.
    EXPECT_EQ(kept[0].total, 5);
    EXPECT_EQ(kept[0].passed, 0);
    EXPECT_EQ(kept[0].status, AlbumRun::Status::active);
    EXPECT_TRUE(database->keptAlbums("de").empty());

    // The run is abandoned directly in the table, because resetting the progress would start a new
    // one.
    database->write(
        [&](Connection& db, Date) { db.run("UPDATE albumRun SET status = ?", AlbumRun::Status::abandoned); });
    kept = database->keptAlbums("en");
    // An abandoned run does not count as the album's current one: the status is empty, and the
    // progress has neither run nor steps.
    EXPECT_FALSE(kept[0].status);
    const auto progress = database->albumProgress(album.id);
    EXPECT_FALSE(progress->run);
    EXPECT_TRUE(progress->steps.empty());
    EXPECT_FALSE(progress->currentStep());
}

TEST_F(AlbumQueries, KeptAlbumsComeInTheOrderOfTheirLastUse) {
    const auto [first, firstSteps] = keepAlbumOf(2);
    advance(1min);
    const auto [second, secondSteps] = keepAlbumOf(2);
    auto kept = database->keptAlbums("en");
    ASSERT_EQ(kept.size(), 2U);
    // Nothing has been attempted yet, so the album kept a minute later comes first.
    EXPECT_EQ(kept[0].album.id, second.id);
    advance(1min);
    attempt(firstSteps[0].id);
    kept = database->keptAlbums("en");
    EXPECT_EQ(kept[0].album.id, first.id);
    EXPECT_EQ(kept[0].lastAttemptAt, now());
    // One step of two is passed, so the fraction is 1 / 2.
    EXPECT_DOUBLE_EQ(kept[0].fraction(), 0.5);
}

TEST_F(AlbumQueries, TheThreeAttemptRuleJudgesEachAttemptOnItsOwnFigures) {
    // The conditions are three attempts, 40 words a minute and 90 % accuracy. The first attempt
    // meets both figures but is only the first of three, and the second is also too slow at 38.
    const auto [album, steps] = keepAlbumOf(3, StepConditions{3, 40, 90});
    EXPECT_FALSE(attempt(steps[0].id, 45, 95)->passedNow);
    EXPECT_FALSE(attempt(steps[0].id, 38, 96)->passedNow);
    // A third attempt slower than the first does not pass even though the step's best would.
    const auto slow = attempt(steps[0].id, 39, 99);
    // The step's bests are 45 and 99 by now, from different attempts. This attempt has 39 against
    // the 40 required, so it fails on its own speed.
    EXPECT_FALSE(slow->passedNow);
    EXPECT_EQ(slow->step.attemptCount, 3);
    EXPECT_EQ(slow->step.bestWpm, 45);
    EXPECT_EQ(slow->step.bestAccuracy, 99);
    const auto pass = attempt(steps[0].id, 41, 91);
    EXPECT_TRUE(pass->passedNow);
    EXPECT_EQ(pass->step.state, State::passed);
    EXPECT_EQ(pass->step.passedAt, now());
    EXPECT_EQ(pass->albumTitle, "Album");
    // One of three steps is 33 %, which takes the share from zero past the 10 % of the milestone.
    EXPECT_TRUE(pass->reachedMilestone);
    // A pass opens the next step alone; the one after it waits for its own turn.
    EXPECT_EQ(currentSteps(album.id)[1].state, State::open);
    EXPECT_EQ(currentSteps(album.id)[2].state, State::locked);

    // Attempting a passed step counts it and opens nothing.
    advance(1s);
    const auto again = attempt(steps[0].id, 80, 100);
    EXPECT_FALSE(again->passedNow);
    // The attempt is counted and can raise the bests although the step was already passed.
    EXPECT_EQ(again->step.attemptCount, 5);
    EXPECT_EQ(again->step.bestWpm, 80);
    EXPECT_EQ(currentSteps(album.id)[2].state, State::locked);
    const auto run = database->albumProgress(album.id)->run;
    EXPECT_EQ(run->modifiedAt, now());
    // A later attempt marks the run as changed, so that it is sent to the service again.
    EXPECT_FALSE(run->isSynced);

    const auto stats = database->albumRunStats(run->id);
    EXPECT_EQ(stats.sessions, 5);
    // The average runs over all five attempts, failed ones included: 243 / 5 = 48.6.
    EXPECT_FLOAT_EQ(stats.averageWpm, (45 + 38 + 39 + 41 + 80) / 5.0F);
    EXPECT_EQ(stats.bestWpm, 80);
    // Five sessions on the same text still make one text done.
    EXPECT_EQ(stats.textsDone, 1);
}

// A second device has the steps that the service's progress gave it, not the attempts behind them.
TEST_F(AlbumQueries, TheStatisticsCountTheAttemptsThatTheStepsCountFromAnotherDevice) {
    const auto [album, steps] = keepAlbumOf(5);
    // The entry holds the text, whether it is passed, the number of attempts and the best speed
    // and accuracy. No attempt row exists here for it, so the statistics must take the figures
    // from the step.
    database->mergeRemoteAlbumProgress(album.id, {std::nullopt, {{steps[0].typingTextId, true, 1, 118, 96}}});
    const auto run = database->albumProgress(album.id)->run;
    auto stats = database->albumRunStats(run->id);
    EXPECT_EQ(stats.sessions, 1);
    EXPECT_FLOAT_EQ(stats.averageWpm, 118);
    EXPECT_FLOAT_EQ(stats.averageAccuracy, 96);
    // Characters a minute are not part of the remote figures and are derived from the speed at
    // five to a word: 118 * 5 = 590.
    EXPECT_FLOAT_EQ(stats.averageCpm, 590);
    EXPECT_EQ(stats.textsDone, 1);

    // An attempt here joins them; one of two on a step counted twice stays the other device's.
    attempt(steps[1].id, 40, 90);
    // The remote count is 2 and one attempt is stored here, so one is missing. It is counted with
    // the step's best speed, 60, which gives (118 + 40 + 60) / 3, about 72.7.
    database->mergeRemoteAlbumProgress(album.id, {std::nullopt, {{steps[1].typingTextId, false, 2, 60, 99}}});
    stats = database->albumRunStats(run->id);
    EXPECT_EQ(stats.sessions, 3);
    EXPECT_FLOAT_EQ(stats.averageWpm, (118 + 40 + 60) / 3.0F);
}

TEST_F(AlbumQueries, TheMilestoneIsTheFirstPassToReachTenPercent) {
    // With 20 steps, one pass is 5 %, the second reaches 10 % exactly and the third is past it, so
    // only the second reports the milestone.
    const auto [album, steps] = keepAlbumOf(20);
    const auto first = attempt(steps[0].id);
    EXPECT_TRUE(first->passedNow);
    EXPECT_FALSE(first->reachedMilestone);
    EXPECT_TRUE(attempt(steps[1].id)->reachedMilestone);
    EXPECT_FALSE(attempt(steps[2].id)->reachedMilestone);

    // A reset that brings the share back below 10 % lets the milestone come again.
    database->resetAlbumStep(steps[2].id);
    // Both resets are needed: after the first, two of 20 are still passed, which is 10 %. The
    // second leaves 5 %, so the next pass crosses the mark again.
    database->resetAlbumStep(steps[1].id);
    EXPECT_TRUE(attempt(steps[1].id)->reachedMilestone);

    const auto [small, smallSteps] = keepAlbumOf(5);
    // One of five is 20 %, so the mark need not be met exactly.
    EXPECT_TRUE(attempt(smallSteps[0].id)->reachedMilestone);
}

TEST_F(AlbumQueries, AOneStepAlbumCompletesOnItsFirstPass) {
    const auto [album, steps] = keepAlbumOf(1);
    // The default conditions ask for no speed or accuracy, so an attempt with zeros passes.
    const auto outcome = attempt(steps[0].id, 0, 0);
    EXPECT_TRUE(outcome->passedNow);
    EXPECT_TRUE(outcome->completedAlbum);
    // This pass also goes from 0 % to 100 %, but completing the album is reported in place of the
    // milestone.
    EXPECT_FALSE(outcome->reachedMilestone);
    const auto progress = database->albumProgress(album.id);
    EXPECT_TRUE(progress->isCompleted());
    EXPECT_EQ(progress->run->endedAt, now());
    // A completed album still has a current step, so callers get one to show even when nothing is
    // open.
    EXPECT_EQ(progress->currentStep()->step.id, steps[0].id);
    EXPECT_DOUBLE_EQ(database->keptAlbums("en")[0].fraction(), 1.0);
}

TEST_F(AlbumQueries, AttemptsAreQueuedAndNothingIsWrittenForLockedOrMissingSteps) {
    const auto [album, steps] = keepAlbumOf(2);
    // A locked step and an unknown id both give an empty result, and neither leaves a row in the
    // queue.
    EXPECT_FALSE(attempt(steps[1].id));
    EXPECT_FALSE(attempt(Uuid::random()));
    EXPECT_TRUE(queue().empty());

    TypingRace unstarted = race(30, 90);
    // The race has neither a start time nor a maximum speed, and its creation time is an hour back
    // so that it differs from the clock.
    unstarted.startedAt.reset();
    unstarted.createdAt = now() - 1h;
    unstarted.maxWpm.reset();
    const auto outcome = database->saveAlbumAttempt(steps[0].id, unstarted);
    const auto items = queue();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].itemType, SyncItemType::albumAttempt);
    EXPECT_EQ(items[0].entityName, "AlbumAttempt");
    const auto stored = fetch<AlbumAttempt>(*Uuid::parse(items[0].entityId));
    // The creation time stands in for the missing start, and zero for the missing maximum.
    EXPECT_EQ(stored->raceDate, unstarted.createdAt);
    EXPECT_EQ(stored->maxWpm, 0);
    EXPECT_EQ(stored->raceId, unstarted.id);
    // The returned step equals the stored row, so a caller can show it without reading it again.
    EXPECT_EQ(outcome->step, *fetch<AlbumRunStep>(steps[0].id));

    // Inside a caller's transaction a failure later on takes the attempt with it.
    EXPECT_THROW(database->write([&](Connection& db, Date now) {
        (void)AppDatabase::saveAlbumAttempt(db, steps[1].id, race(1, 1), database->userID(), now);
        throw std::runtime_error("race recording failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(queue().size(), 1U);
}

TEST_F(AlbumQueries, StepContextsKnowTheirNeighbours) {
    const auto [album, steps] = keepAlbumOf(3);
    const auto middle = database->albumStepContext(steps[1].id);
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->previous->id, steps[0].id);
    EXPECT_EQ(middle->next->id, steps[2].id);
    EXPECT_EQ(middle->stepCount, 3);
    EXPECT_EQ(middle->text.id, steps[1].typingTextId);
    // The first step has no previous and the last no next one; an unknown step gives no context at
    // all.
    EXPECT_FALSE(database->albumStepContext(steps[0].id)->previous);
    EXPECT_FALSE(database->albumStepContext(steps[2].id)->next);
    EXPECT_FALSE(database->albumStepContext(Uuid::random()));
}

TEST_F(AlbumQueries, ResettingAStepOfACompletedAlbumReopensItAndTheRun) {
    const auto [album, steps] = keepAlbumOf(2);
    attempt(steps[0].id);
    attempt(steps[1].id);
    ASSERT_TRUE(database->albumProgress(album.id)->isCompleted());
    // The clock moves on before the reset, so a time kept from the completion could not be
    // mistaken for a new one.
    advance(1s);
    database->resetAlbumStep(steps[0].id);
    const auto progress = database->albumProgress(album.id);
    EXPECT_EQ(progress->run->status, AlbumRun::Status::active);
    // The end time must go together with the completed status, since the run is active again.
    EXPECT_FALSE(progress->run->endedAt);
    EXPECT_EQ(progress->steps[0].step.state, State::open);
    EXPECT_EQ(progress->steps[0].step.attemptCount, 0);
    EXPECT_FALSE(progress->steps[0].step.passedAt);
    // A reset touches only its own step: later passes stay, even behind a step that is open again.
    EXPECT_EQ(progress->steps[1].step.state, State::passed);
    // The attempts of the reset step are removed, which leaves the one on the second step.
    EXPECT_EQ(database->albumRunStats(progress->run->id).sessions, 1);
    // The other step is still passed, so this single pass completes the album again.
    EXPECT_TRUE(attempt(steps[0].id)->completedAlbum);
}

TEST_F(AlbumQueries, StartingAgainAbandonsTheActiveRunAndFavouritesShow) {
    const auto [album, steps] = keepAlbumOf(2);
    attempt(steps[0].id);
    const Uuid oldRun = database->albumProgress(album.id)->run->id;
    advance(1s);
    database->resetAlbumProgress(album.id);
    const auto abandoned = fetch<AlbumRun>(oldRun);
    EXPECT_EQ(abandoned->status, AlbumRun::Status::abandoned);
    EXPECT_EQ(abandoned->endedAt, now());
    const auto progress = database->albumProgress(album.id);
    EXPECT_NE(progress->run->id, oldRun);
    EXPECT_EQ(progress->passedCount(), 0);
    EXPECT_EQ(progress->currentStep()->step.sequence, 1);
    // The new run gets steps of its own, so ids held from the old run no longer name current
    // steps.
    EXPECT_NE(progress->steps[0].step.id, steps[0].id);

    // Unknown ids are accepted without an error, here and for the favourite mark of a text below.
    database->resetAlbumProgress(Uuid::random());
    database->setTextFavorite(true, steps[1].typingTextId);
    database->setTextFavorite(true, Uuid::random());
    // The mark belongs to the text and not to the step, so the id taken from the old run's step
    // shows in the new run as well.
    EXPECT_TRUE(database->albumProgress(album.id)->steps[1].isFavorite);
    advance(1s);
    database->setAlbumFavorite(true, album.id);
    EXPECT_TRUE(database->album(album.id)->isFavorite);
    EXPECT_EQ(database->album(album.id)->modifiedAt, now());
}

TEST_F(AlbumQueries, PushingAttemptsSettlesTheirQueueRows) {
    const auto [album, steps] = keepAlbumOf(3);
    attempt(steps[0].id);
    attempt(steps[1].id);
    attempt(steps[1].id);
    database->write([&](Connection& db, Date now) {
        // Two queue rows that cannot be pushed are added: one names an attempt that does not
        // exist, the other has an entity id that is no UUID.
        enqueueSyncItem(db, database->userID(), now, Uuid::random(), "AlbumAttempt",
                        SyncItemType::albumAttempt, SyncItemAction::create);
        db.run("INSERT INTO syncQueue (entityId, entityName, itemType, action, status, userId, createdAt, "
               "modifiedAt) VALUES ('not a uuid', 'x', 8, 0, 0, ?, ?, ?)",
               database->userID(), now, now);
    });
    const auto entries = database->albumAttemptsToPush();
    ASSERT_EQ(entries.size(), 3U);
    // Collecting the entries also removes the two unusable rows, so five rows become three and the
    // call is not a plain read.
    EXPECT_EQ(queue().size(), 3U);
    EXPECT_EQ(entries[0].albumId, album.id);
    EXPECT_EQ(entries[0].step.id, steps[0].id);

    advance(1s);
    // The first list holds what was pushed, the second the queue ids that failed. The id 999
    // matches no row and is passed over.
    database->markAlbumAttemptsPushed({entries[0], entries[1]}, {entries[2].queueID, 999});
    const auto items = queue();
    ASSERT_EQ(items.size(), 1U);
    // Rows of pushed attempts are deleted, while the failed one stays with its new status and
    // time.
    EXPECT_EQ(items[0].status, SyncItemStatus::failed);
    EXPECT_EQ(items[0].modifiedAt, now());
    // The attempt, its step and its run are marked as synced together.
    EXPECT_TRUE(fetch<AlbumAttempt>(entries[0].attempt.id)->isSynced);
    EXPECT_TRUE(fetch<AlbumRunStep>(steps[0].id)->isSynced);
    EXPECT_TRUE(fetch<AlbumRun>(entries[0].run.id)->isSynced);
    EXPECT_FALSE(fetch<AlbumAttempt>(entries[2].attempt.id)->isSynced);
    // A failed row remains in the queue but is not offered again.
    EXPECT_TRUE(database->albumAttemptsToPush().empty());

    // Attempts removed by a reset are never pushed.
    attempt(steps[2].id);
    database->resetAlbumStep(steps[2].id);
    EXPECT_TRUE(database->albumAttemptsToPush().empty());
    // The one row left is the failed one from above; the attempt that was reset has none.
    EXPECT_EQ(queue().size(), 1U);
}

TEST_F(AlbumQueries, RemoteProgressOnlyMovesLocalProgressForward) {
    const auto [album, steps] = keepAlbumOf(5);
    attempt(steps[0].id, 58, 97);
    // The new run starts without attempts, and the update below gives its first step figures while
    // leaving it open. That way the merge meets a step that has history but no pass.
    database->resetAlbumProgress(album.id);
    const auto fresh = currentSteps(album.id);
    database->write([&](Connection& db, Date) {
        db.run("UPDATE albumRunStep SET attemptCount = 5, bestWpm = 58, bestAccuracy = 97 WHERE id = ?",
               fresh[0].id);
    });
    advance(1s);
    // The entries have fewer attempts but a better speed for the first step, a pass for the third,
    // which is still locked here, and a text that is not in the album.
    RemoteAlbumProgress remote{std::nullopt,
                               {{fresh[0].typingTextId, false, 3, 61.5F, 95},
                                {fresh[2].typingTextId, true, 1, 40, 90},
                                {Uuid::random(), true, 9, 99, 99}}};
    database->mergeRemoteAlbumProgress(album.id, remote);
    auto merged = currentSteps(album.id);
    // The larger value wins for each figure separately: 5 attempts against 3, 61.5 against 58 and
    // 97 against 95. The result can mix both devices.
    EXPECT_EQ(merged[0].attemptCount, 5);
    EXPECT_EQ(merged[0].bestWpm, 61.5F);
    EXPECT_EQ(merged[0].bestAccuracy, 97);
    EXPECT_EQ(merged[0].state, State::open);
    // The remote pass of the third step opens the fourth but does not reach back to the second,
    // which stays locked.
    EXPECT_EQ(merged[1].state, State::locked);
    EXPECT_EQ(merged[2].state, State::passed);
    // The remote entry carries no time, so the pass is dated by the local clock at the merge.
    EXPECT_EQ(merged[2].passedAt, now());
    EXPECT_EQ(merged[3].state, State::open);
    EXPECT_EQ(merged[4].state, State::locked);
    EXPECT_FALSE(merged[2].isSynced);

    // The same figures again change nothing, not even a modification time.
    advance(1s);
    database->mergeRemoteAlbumProgress(album.id, remote);
    // Whole records are compared after the clock has moved, so a needless write of the same
    // figures would show.
    EXPECT_EQ(currentSteps(album.id), merged);

    database->mergeRemoteAlbumProgress(album.id, {AlbumRun::Status::active, {}});
    EXPECT_EQ(database->albumProgress(album.id)->run->status, AlbumRun::Status::active);
    EXPECT_EQ(database->albumIDsWithRuns(), std::vector<Uuid>{album.id});
    // A completed status from the service ends the run even though some of its steps are not
    // passed here.
    database->mergeRemoteAlbumProgress(album.id, {AlbumRun::Status::completed, {}});
    const auto run = database->albumProgress(album.id)->run;
    EXPECT_EQ(run->status, AlbumRun::Status::completed);
    EXPECT_EQ(run->endedAt, now());
    // Only albums with an active run are listed, so the completed one drops out.
    EXPECT_TRUE(database->albumIDsWithRuns().empty());

    // Without an active run nothing is touched.
    database->mergeRemoteAlbumProgress(album.id, {std::nullopt, {{fresh[1].typingTextId, true, 1, 1, 1}}});
    EXPECT_EQ(currentSteps(album.id)[1].state, State::locked);
}

} // namespace
} // namespace keystrel
