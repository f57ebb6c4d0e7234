/*
 * Exercises the race side of synchronisation against the fixture's database: counting pending
 * queue items, choosing races to push, settling a push and importing pulled races. The tests fill
 * the queue either by saving runs through the fixture or by writing items directly, then check
 * that the queue rows, the flags on the stored races and the derived figures agree. Asking for
 * races to push also writes, because unusable items are marked failed on the way. Where a test
 * moves `clock` just before a call, a timestamp equal to it shows that this very call wrote the
 * row.
 */
#include "RaceQueryFixture.h"
#include "data/records/SyncQueueItem.h"
#include "data/records/TextUserRace.h"

#include <algorithm>
#include <cctype>

namespace keystrel {
namespace {

class RaceSync : public RaceQueryFixture {
protected:
    // Writes the queue row directly, with no race or text behind it, so a test can build items
    // that saving a run would not give: an unparsable id, an id without a race, or another user's
    // item. Both dates start equal, so a later status change shows in `modifiedAt`.
    void enqueue(const std::string& entityId, SyncItemType type, const Uuid& user, Date createdAt) {
        database->writer().write([&](Connection& db) {
            SyncQueueItem item;
            item.entityId = entityId;
            item.entityName = "x";
            item.itemType = type;
            item.userId = user;
            item.createdAt = createdAt;
            item.modifiedAt = createdAt;
            insertRecord(db, item);
        });
    }

    // The fetched value is dereferenced unchecked, so `id` has to name a race that is already
    // stored.
    TypingRace storedRace(const Uuid& id) {
        return *database->writer().read([&](Connection& db) { return fetchRecord<TypingRace>(db, id); });
    }
};

TEST_F(RaceSync, ThePendingCountHoldsEveryKindOfTheUserOnly) {
    const Uuid user = database->userID();
    enqueue(Uuid::random().text(), SyncItemType::race, user, clock);
    enqueue(Uuid::random().text(), SyncItemType::text, user, clock);
    enqueue(Uuid::random().text(), SyncItemType::albumAttempt, user, clock);
    enqueue(Uuid::random().text(), SyncItemType::entitlement, user, clock);
    // The fifth item differs from the first only in its user, so a count of 4 shows that the
    // filter is the user and not the kind.
    enqueue(Uuid::random().text(), SyncItemType::race, Uuid::random(), clock);
    EXPECT_EQ(database->pendingChangeCount(), 4);
}

TEST_F(RaceSync, RacesArePushedOldestFirstInBatches) {
    const TypingText typed = storedText();
    std::vector<Uuid> saved;
    // Run 0 is stored at 12:00 and run 149 at 09:31, so insertion order is the exact reverse of
    // the expected push order.
    for (int i = 0; i < 150; ++i) {
        // Stored newest first, so only the start of each run gives the push order.
        saved.push_back(saveAt(at(2024, 6, 15, 12) - std::chrono::minutes{i}, typed, 40).race.id);
    }
    const std::vector<TypingRace> batch = database->racesToPush(99);
    ASSERT_EQ(batch.size(), 99U);
    // The oldest run comes first: `batch[0]` is `saved[149]` and `batch[98]` is `saved[51]`.
    for (size_t i = 0; i < batch.size(); ++i) {
        EXPECT_EQ(batch[i].id, saved[149 - i]);
    }
    // A refused race leaves the pending items at once, so 149 of the 150 remain both for pushing
    // and in the count, although the limit of 200 would admit more.
    database->markRacesPushed({}, {batch[0].id});
    EXPECT_EQ(database->racesToPush(200).size(), 149U);
    EXPECT_EQ(database->pendingChangeCount(), 149);
    // A limit of zero means no races, not an unlimited batch.
    EXPECT_TRUE(database->racesToPush(0).empty());
}

TEST_F(RaceSync, ItemsThatNameNoRaceAreMarkedFailedInsteadOfStayingPending) {
    const TypingText typed = storedText();
    const Uuid kept = saveAt(at(2024, 6, 15, 12), typed, 40).race.id;
    enqueue("not a uuid", SyncItemType::race, database->userID(), at(2024, 6, 1));
    enqueue(Uuid::random().text(), SyncItemType::race, database->userID(), at(2024, 6, 2));
    EXPECT_EQ(database->pendingChangeCount(), 3);

    // Selecting races also settles the two bad items: an id that does not parse and an id without
    // a stored race both turn to failed, taking the pending count from 3 to 1. Otherwise they
    // would be looked at again on each push.
    const auto races = database->racesToPush(99);
    ASSERT_EQ(races.size(), 1U);
    EXPECT_EQ(races[0].id, kept);
    EXPECT_EQ(database->pendingChangeCount(), 1);
    const auto items = queue();
    // The kept race was queued first, so the bad items sit at positions 1 and 2 although their
    // dates are earlier.
    EXPECT_EQ(items[1].status, SyncItemStatus::failed);
    EXPECT_EQ(items[1].modifiedAt, clock);
    EXPECT_EQ(items[2].status, SyncItemStatus::failed);
}

TEST_F(RaceSync, SettlingAPushMatchesQueueItemsWhateverTheirLetterCase) {
    const TypingText typed = storedText();
    const Uuid accepted = saveAt(at(2024, 6, 15, 10), typed, 40).race.id;
    const Uuid refused = saveAt(at(2024, 6, 15, 11), typed, 40).race.id;
    // This id has a queue item but no stored race, so settling has to cope with an accepted id
    // that has nothing to mark as synced.
    const Uuid lower = Uuid::random();
    std::string lowerText = lower.text();
    std::transform(lowerText.begin(), lowerText.end(), lowerText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    enqueue(lowerText, SyncItemType::race, database->userID(), clock);
    // An item of another kind with the same id is not a race item.
    enqueue(accepted.text(), SyncItemType::albumAttempt, database->userID(), clock);

    // Moved past both runs, so the `syncDate` and `modifiedAt` checks below can only be met by
    // values written while settling.
    clock = at(2024, 6, 16, 8);
    database->markRacesPushed({accepted, lower, Uuid::random()}, {refused});
    const auto items = queue();
    // Of four items, the race items for `accepted` and `lower` are deleted. The refused item stays
    // as failed, and the album attempt survives although it carries the accepted id. The random
    // third id matches nothing and does no harm.
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].entityId, refused.text());
    EXPECT_EQ(items[0].status, SyncItemStatus::failed);
    EXPECT_EQ(items[0].modifiedAt, clock);
    EXPECT_EQ(items[1].itemType, SyncItemType::albumAttempt);
    EXPECT_TRUE(storedRace(accepted).isSynced);
    EXPECT_EQ(storedRace(accepted).syncDate, clock);
    EXPECT_FALSE(storedRace(refused).isSynced);

    // A race refused before and accepted later, or in both lists at once, ends synced without items.
    database->markRacesPushed({refused}, {refused});
    // Acceptance wins over refusal, and it deletes the item even though that was already failed;
    // only the album attempt is left.
    EXPECT_EQ(queue().size(), 1U);
    EXPECT_TRUE(storedRace(refused).isSynced);
}

TEST_F(RaceSync, ImportingAnEmptyOrKnownPageStoresAndRebuildsNothing) {
    EXPECT_EQ(database->importPulledRaces({}), 0);
    const TypingText typed = storedText();
    const TypingRace known = saveAt(at(2024, 6, 15, 10), typed, 40).race;
    const auto profile = database->languageProfile("en");
    // A rebuild would stamp the profile with this new time, so the equality below also shows that
    // no rebuild took place.
    clock = at(2024, 6, 20);
    EXPECT_EQ(database->importPulledRaces({known, known}), 0);
    EXPECT_EQ(database->languageProfile("en"), profile);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM typingRace"), 1);
}

TEST_F(RaceSync, PulledRacesAreStoredSyncedAndRebuildTheFigures) {
    const TypingText typed = storedText("Fox");
    const TypingText builtIn = storedText("Built in", "de");
    saveAt(at(2024, 6, 15, 10), typed, 40);
    const RaceOutcome rankedHere = saveAt(at(2024, 6, 15, 11), typed, 90, true);
    const LocalUser before = rankedHere.user;

    TypingRace serviceText = raceOn(builtIn, 30, at(2024, 6, 14, 9));
    // The race now names a text id the database does not hold, so the import has to recognise the
    // text by other means and store the local id in its place.
    serviceText.typingTextId = Uuid::random(); // the service's id of the same built-in text
    // This text is built but not stored; its race is still imported and keeps the id it came with.
    TypingText elsewhere = text("Nowhere", "x y", "de");
    const TypingRace unknownText = raceOn(elsewhere, 50, at(2024, 6, 14, 10));
    const TypingRace faster = raceOn(typed, 60, at(2024, 6, 10, 9), true, RaceStatus::finished, 10);
    const TypingRace ranked = raceOn(typed, 70, at(2024, 6, 9, 9), false);
    const TypingRace timedOut = raceOn(typed, 99, at(2024, 6, 9, 10), true, RaceStatus::timedOut);
    clock = at(2024, 6, 20);
    // `faster` is passed twice and stored once, so six entries give 5. The timed-out race is among
    // the five, although the figures below leave it out.
    EXPECT_EQ(database->importPulledRaces({serviceText, unknownText, faster, ranked, timedOut, faster}), 5);

    const TypingRace stored = storedRace(serviceText.id);
    EXPECT_EQ(stored.typingTextId, builtIn.id);
    EXPECT_EQ(stored.userId, database->userID());
    EXPECT_TRUE(stored.isSynced);
    EXPECT_TRUE(stored.isStatsProcessed);
    EXPECT_EQ(storedRace(unknownText.id).typingTextId, elsewhere.id);
    EXPECT_EQ(database->pendingChangeCount(), 2); // the two local runs only

    const LanguageProfile en = *database->languageProfile("en");
    // The four finished English runs are 40 and 60 in practice and 90 and 70 ranked, which gives
    // the averages 50 and 80. The timed-out run at 99 would have shifted them.
    EXPECT_EQ(en.totalSessions, 4);
    EXPECT_EQ(en.totalPracticeSessions, 2);
    EXPECT_EQ(en.totalRankedSessions, 2);
    EXPECT_EQ(en.wpm, 50);
    EXPECT_EQ(en.recentWpm, 50);
    EXPECT_EQ(en.rankedWpm, 80);
    // Rebuilt from the average, 80 * 5 = 400, while `rankedCpm` below still holds 90 * 5 = 450.
    EXPECT_EQ(en.rankedRecentCpm, 400);
    EXPECT_EQ(en.rankedCpm, 450); // the last local ranked run's, never rebuilt
    EXPECT_EQ(en.updatedAt, clock);
    const LanguageProfile de = *database->languageProfile("de");
    EXPECT_EQ(de.totalSessions, 2);
    EXPECT_EQ(de.totalWordsTyped, builtIn.totalWords + elsewhere.totalWords);

    EXPECT_EQ(database->textTimings(typed.id),
              (TextTimings{faster.roundTiming, RoundTiming{seconds(20), {seconds(20)}}, 4}));
    EXPECT_EQ(database->fastestRun(typed.id)->id, faster.id);
    // Only the race whose text id was replaced counts here, which shows that the figures are built
    // after the id is mapped.
    EXPECT_EQ(database->fetchText(builtIn.id)->totalSessions, 1);

    const LocalUser user = database->localUser();
    // Four English and two German runs; the timed-out one is not a session here either.
    EXPECT_EQ(user.totalSessions, 6);
    EXPECT_EQ(user.lastSessionDate, before.lastSessionDate); // pulled runs are all older
    EXPECT_EQ(user.currentDaysStreak, before.currentDaysStreak);

    // This run is newer than the last local one of 15 June, so the import now moves the user's
    // last session forward.
    const TypingRace later = raceOn(typed, 10, at(2024, 6, 19, 7));
    EXPECT_EQ(database->importPulledRaces({later}), 1);
    EXPECT_EQ(database->localUser().lastSessionDate, at(2024, 6, 19, 7));
}

TEST_F(RaceSync, ALanguageWithOnlyTimedOutRacesGetsAnEmptyProfile) {
    const TypingText typed = storedText("Fr", "fr");
    // The race is stored and counted in the result, yet it adds nothing to the figures; the
    // profile row is created all the same, with zeros.
    EXPECT_EQ(database->importPulledRaces({raceOn(typed, 50, at(2024, 6, 1), true, RaceStatus::timedOut)}),
              1);
    const LanguageProfile fr = *database->languageProfile("fr");
    EXPECT_EQ(fr.totalSessions, 0);
    EXPECT_EQ(fr.wpm, 0);
    EXPECT_EQ(database->textTimings(typed.id), TextTimings{});
}

} // namespace
} // namespace keystrel
