/*
 * Hands queued races out for pushing, records how each push ended, and stores races pulled from
 * elsewhere along with the figures that depend on them. racesToPush reads the pending queue items
 * and markRacesPushed settles them afterwards; until that call the same races are handed out
 * again. importPulledRaces works in a fixed order: it drops known races, inserts the new ones, and
 * only then updates language profiles, text times and user totals. That order matters because the
 * recent means and the run counts are queried from the stored rows.
 */
#include "data/AppDatabase.h"
#include "data/records/SyncQueueItem.h"
#include "data/records/TextUserRace.h"
#include "data/rewards/AccountFigures.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace keystrel {

namespace {

// Bound arguments per statement stay far below SQLite's limit whatever the size of a page.
constexpr size_t idsPerStatement = 500;

// Finds which of the races already have a row. The ids go out in chunks, so 1200 races take three
// statements with 500, 500 and 200 ids, and an empty list runs none.
std::unordered_set<Uuid> storedRaceIds(Connection& db, const std::vector<TypingRace>& races) {
    std::unordered_set<Uuid> stored;
    for (size_t first = 0; first < races.size(); first += idsPerStatement) {
        const size_t last = std::min(races.size(), first + idsPerStatement);
        std::string placeholders;
        std::vector<SqlValue> ids;
        for (size_t i = first; i < last; ++i) {
            // Three ids give "?, ?, ?". Only the question marks enter the SQL text; the ids
            // themselves are bound in the same order.
            placeholders += placeholders.empty() ? "?" : ", ?";
            ids.push_back(toSql(races[i].id));
        }
        for (const Row& row :
             db.fetchAll("SELECT id FROM typingRace WHERE id IN (" + placeholders + ")", ids)) {
            stored.insert(row.get<Uuid>("id"));
        }
    }
    return stored;
}

// Looks at the id alone, so a text that is merely marked as deleted still counts as stored.
bool isTextStored(Connection& db, const Uuid& textID) {
    return db.row("SELECT 1 AS found FROM typingText WHERE id = ?", textID).has_value();
}

// A race pulled from another device may name the service's copy of a built-in text: the local text with
// the same title and language stands in for it, the built-in one before the user's own.
std::optional<Uuid> localTextID(Connection& db, const TypingRace& race) {
    // The title is only compared when the race's own text id is unknown here.
    if (isTextStored(db, race.typingTextId)) {
        return race.typingTextId;
    }
    const auto row =
        db.row("SELECT id FROM typingText WHERE title = ? AND languageCode = ? ORDER BY isUserOwned "
               "LIMIT 1",
               race.textTitle, race.languageCode);
    if (!row) {
        return std::nullopt;
    }
    return row->get<Uuid>("id");
}

// Both stay 0 for a user without runs of the kind. They are summed as doubles and narrowed to
// float only when put into the profile.
struct RecentMeans {
    double wpm = 0;
    double cpm = 0;
};

// The means of the ten newest finished runs of one kind; a NULL speed counts as 0 and the divisor is the
// number of runs taken.
RecentMeans recentMeans(Connection& db, const Uuid& userID, const std::string& languageCode,
                        bool isPractice) {
    // isOffline tells the two kinds apart: 1 for practice, 0 for ranked. Newest goes by createdAt,
    // so a pulled race older than the ten newest leaves the means as they were.
    const std::vector<Row> rows =
        db.rows("SELECT wpm, cpm FROM typingRace\n"
                "WHERE userId = ? AND status = ? AND languageCode = ? AND isOffline = ?\n"
                "ORDER BY createdAt DESC LIMIT 10",
                userID, RaceStatus::finished, languageCode, isPractice);
    RecentMeans means;
    // Dividing by zero rows below would turn the means into NaN.
    if (rows.empty()) {
        return means;
    }
    for (const Row& row : rows) {
        // Speeds of 60, 80 and NULL add up to 140 and give a mean of about 46.7, not 70.
        means.wpm += row.optional<double>("wpm").value_or(0);
        means.cpm += row.optional<double>("cpm").value_or(0);
    }
    means.wpm /= static_cast<double>(rows.size());
    means.cpm /= static_cast<double>(rows.size());
    return means;
}

// The language's profile with the finished runs just stored added, as a recorded run adds its own; the
// recent means are those of the ten newest runs of each kind.
void addToLanguageProfile(Connection& db, const Uuid& userID, const std::string& languageCode,
                          const std::vector<const TypingRace*>& added, Date now) {
    LanguageProfile profile = fetchRecord<LanguageProfile>(db, userID, languageCode)
                                  .value_or(LanguageProfile::empty(userID, languageCode, now));
    for (const TypingRace* race : added) {
        // Races of any status arrive here, but only finished ones count towards the totals.
        if (race->status != RaceStatus::finished) {
            continue;
        }
        // The totals are raised, not recounted, so a race passed in twice would count twice.
        // importPulledRaces prevents that by passing on only rows it has just inserted.
        profile.totalSessions += 1;
        profile.totalWordsTyped += race->textTotalWords;
        profile.totalCharactersTyped += race->textCharactersCount;
        if (race->isOffline) {
            profile.totalPracticeSessions += 1;
            profile.practiceTotalSpeed += race->wpm.value_or(0);
        } else {
            profile.totalRankedSessions += 1;
            profile.rankedTotalSpeed += race->wpm.value_or(0);
        }
    }
    // The lifetime mean comes from a running sum: three sessions with a sum of 180 and a new one
    // at 80 give 260 / 4 = 65. A kind without sessions gets 0 instead of a division by zero.
    profile.wpm = profile.totalPracticeSessions == 0
                      ? 0
                      : profile.practiceTotalSpeed / static_cast<float>(profile.totalPracticeSessions);
    profile.rankedWpm = profile.totalRankedSessions == 0
                            ? 0
                            : profile.rankedTotalSpeed / static_cast<float>(profile.totalRankedSessions);
    // These read the table and not the added list, so the new races must already be inserted.
    const RecentMeans practiceMeans = recentMeans(db, userID, languageCode, true);
    const RecentMeans rankedMeans = recentMeans(db, userID, languageCode, false);
    profile.recentWpm = static_cast<float>(practiceMeans.wpm);
    profile.recentCpm = static_cast<float>(practiceMeans.cpm);
    profile.rankedRecentWpm = static_cast<float>(rankedMeans.wpm);
    profile.rankedRecentCpm = static_cast<float>(rankedMeans.cpm);
    profile.updatedAt = now;
    saveRecord(db, profile);
}

// Derives a text's figures from all its finished runs, for when no times are stored to compare
// with.
void rebuildTextTimes(Connection& db, const Uuid& userID, const Uuid& textID, Date now) {
    const std::vector<Row> rows = db.rows("SELECT id, roundTiming, finishedAt FROM typingRace\n"
                                          "WHERE userId = ? AND status = ? AND typingTextId = ?",
                                          userID, RaceStatus::finished, textID);
    // Written before the timing checks, so runs without a usable time still count and the number
    // is right even when no best time is found.
    db.run("UPDATE typingText SET totalSessions = ? WHERE id = ?", static_cast<int64_t>(rows.size()), textID);
    struct Timed {
        Uuid id;
        RoundTiming timing;
        Date finishedAt;
    };
    std::optional<Timed> best;
    std::optional<Timed> last;
    for (const Row& row : rows) {
        auto timing = row.optionalJson<RoundTiming>("roundTiming");
        const auto finishedAt = row.optional<Date>("finishedAt");
        // A zero total time would beat every real run, and a run without a finish time cannot be
        // placed in order.
        if (!timing || timing->totalTime == TimeSpan::zero() || !finishedAt) {
            continue;
        }
        const Timed run{row.get<Uuid>("id"), std::move(*timing), *finishedAt};
        // Only a strictly shorter time replaces the best, so of two equal times the one read first
        // stays.
        if (!best || run.timing.totalTime < best->timing.totalTime) {
            best = run;
        }
        if (!last || run.finishedAt > last->finishedAt) {
            last = run;
        }
    }
    // The first usable run sets both best and last, so this one check also covers the use of last
    // below.
    if (!best) {
        return;
    }
    const auto stored = fetchRecord<TextUserRace>(db, textID, userID);
    TextUserRace times{textID,           userID,       best->id,         best->timing,
                       best->finishedAt, last->timing, last->finishedAt, stored ? stored->createdAt : now};
    saveRecord(db, times);
}

// A text's run count, best and last times after `added` were stored: the stored best and last against the
// runs just added, which reads no other run's times; from every run of the text when none is stored yet.
void updateTextTimes(Connection& db, const Uuid& userID, const Uuid& textID,
                     const std::vector<const TypingRace*>& added, Date now) {
    const auto stored = fetchRecord<TextUserRace>(db, textID, userID);
    if (!stored) {
        rebuildTextTimes(db, userID, textID, now);
        return;
    }
    // Counted afresh, which takes in the runs just inserted. COUNT without GROUP BY yields one row
    // even for no matches, so the result is used unchecked.
    const auto runs = db.row("SELECT COUNT(*) AS n FROM typingRace WHERE userId = ? AND status = ? AND "
                             "typingTextId = ?",
                             userID, RaceStatus::finished, textID);
    db.run("UPDATE typingText SET totalSessions = ? WHERE id = ?", runs->get<int64_t>("n"), textID);
    TextUserRace times = *stored;
    for (const TypingRace* race : added) {
        // The same conditions as in rebuildTextTimes, so both ways accept the same runs.
        if (race->status != RaceStatus::finished || !race->roundTiming ||
            race->roundTiming->totalTime == TimeSpan::zero() || !race->finishedAt) {
            continue;
        }
        // With a stored best of 42 seconds, an added run of 40 takes its place and another of 42
        // does not. Run id, timing and finish time change together so that they describe one run.
        if (race->roundTiming->totalTime < times.fastestTime.totalTime) {
            times.typingRaceId = race->id;
            times.fastestTime = *race->roundTiming;
            times.fastestTimeAt = *race->finishedAt;
        }
        if (*race->finishedAt > times.lastRaceTimeAt) {
            times.lastRaceTime = *race->roundTiming;
            times.lastRaceTimeAt = *race->finishedAt;
        }
    }
    // Older and slower runs change nothing, and then the row is not written.
    if (!(times == *stored)) {
        saveRecord(db, times);
    }
}

// The user's totals with the finished runs just stored added, as a recorded run adds its own. Streaks are
// never rebuilt, and the last session only moves forward.
void addToUserTotals(Connection& db, const Uuid& userID, const std::vector<const TypingRace*>& added,
                     Date now) {
    LocalUser user = fetchRecord<LocalUser>(db, userID).value_or(LocalUser::fresh(userID, now));
    for (const TypingRace* race : added) {
        if (race->status != RaceStatus::finished) {
            continue;
        }
        user.totalSessions += 1;
        user.totalWordsTyped += race->textTotalWords;
        user.totalCharactersTyped += race->textCharactersCount;
        // With 10 May stored, a pulled run finished on 8 May raises the totals but leaves the date
        // alone.
        if (race->finishedAt && (!user.lastSessionDate || *user.lastSessionDate < *race->finishedAt)) {
            user.lastSessionDate = race->finishedAt;
        }
    }
    saveRecord(db, user);
}

} // namespace

int64_t AppDatabase::pendingChangeCount() const {
    return writer().read([&](Connection& db) { return pendingSyncItemCount(db, userID()); });
}

void AppDatabase::syncAs(const Uuid& accountID) const {
    writer().write([&](Connection& db) { syncAsAccount(db, accountID); });
}

int64_t AppDatabase::pendingChangeCount(const Uuid& accountID) const {
    return writer().read([&](Connection& db) { return pendingSyncItemCountOf(db, accountID); });
}

SyncQueueCounts AppDatabase::syncQueueCounts() const {
    // The qualifier is needed: inside the class the bare name finds this member and not the free
    // function.
    return writer().read([&](Connection& db) { return keystrel::syncQueueCounts(db, userID()); });
}

// Takes the oldest items first, with the id settling equal creation times. It is a write because
// items without a race are settled on the way.
std::vector<TypingRace> AppDatabase::racesToPush(int64_t limit) const {
    const Date moment = now();
    return writer().write([&](Connection& db) {
        const std::vector<SyncQueueItem> items = fetchRecords<SyncQueueItem>(
            db,
            std::string("SELECT * FROM syncQueue WHERE itemType = ? AND action = ? AND status = ? "
                        "AND userId = ? AND ") +
                ownAccountCondition + " ORDER BY createdAt, id",
            {toSql(SyncItemType::race), toSql(SyncItemAction::create), toSql(SyncItemStatus::pending),
             toSql(userID())});
        std::vector<TypingRace> races;
        for (const SyncQueueItem& item : items) {
            // The limit counts races found, not items read. With a limit of 2 and items A to D
            // where A has no race, A is settled, B and C are returned and D stays untouched.
            if (static_cast<int64_t>(races.size()) >= limit) {
                break;
            }
            const auto raceID = Uuid::parse(item.entityId);
            // An id that does not parse and an id without a row end the same way, as no race.
            auto race = raceID ? fetchRecord<TypingRace>(db, *raceID) : std::nullopt;
            if (!race) {
                // No push can ever settle an item without its race; left pending it would count forever.
                settleRefusedSyncItem(db, *item.id, moment);
                continue;
            }
            races.push_back(std::move(*race));
        }
        return races;
    });
}

// An accepted race loses its queue item and is marked as synced. A refused one keeps its item as
// failed, which racesToPush no longer selects. An id in both lists ends as accepted, since its
// item is gone before the refusals run.
void AppDatabase::markRacesPushed(const std::vector<Uuid>& accepted, const std::vector<Uuid>& refused) const {
    const Date moment = now();
    writer().write([&](Connection& db) {
        // Queue ids are matched as UUIDs: an item written in lower case is still this race's item.
        for (const Uuid& id : accepted) {
            db.run("DELETE FROM syncQueue WHERE itemType = ? AND upper(entityId) = ?", SyncItemType::race,
                   id.text());
            db.run("UPDATE typingRace SET isSynced = 1, syncDate = ? WHERE id = ?", moment, id);
        }
        for (const Uuid& id : refused) {
            db.run(
                "UPDATE syncQueue SET status = ?, modifiedAt = ? WHERE itemType = ? AND upper(entityId) = ?",
                SyncItemStatus::failed, moment, SyncItemType::race, id.text());
        }
    });
}

// Returns how many races were new. The list is taken by value because the races are changed in
// place before they are inserted.
int64_t AppDatabase::importPulledRaces(std::vector<TypingRace> races) const {
    if (races.empty()) {
        return 0;
    }
    const Date moment = now();
    return writer().write([&](Connection& db) {
        std::unordered_set<Uuid> known = storedRaceIds(db, races);
        // The groups point into races, so that vector must not grow or shrink while they are in
        // use.
        std::map<std::string, std::vector<const TypingRace*>> languages;
        std::map<Uuid, std::vector<const TypingRace*>> texts;
        std::vector<const TypingRace*> added;
        int64_t inserted = 0;
        for (TypingRace& race : races) {
            // The set holds the stored ids and gains each new one, so it also catches repeats
            // within the page. For A, B, A with B already stored, A is inserted once and the
            // result is 1.
            if (!known.insert(race.id).second) {
                continue;
            }
            // The race is filed under the local user, whatever user id it came with.
            race.userId = userID();
            // Must come before the grouping below, so that the run counts for the local text and
            // not for the service's copy.
            if (const auto textID = localTextID(db, race)) {
                race.typingTextId = *textID;
            }
            race.isSynced = true;
            // Set because this same call adds the race to the figures further down.
            race.isStatsProcessed = true;
            insertRecord(db, race);
            languages[race.languageCode].push_back(&race);
            texts[race.typingTextId].push_back(&race);
            added.push_back(&race);
            ++inserted;
        }
        if (inserted == 0) {
            return inserted;
        }
        for (const auto& [languageCode, ofLanguage] : languages) {
            addToLanguageProfile(db, userID(), languageCode, ofLanguage, moment);
        }
        for (const auto& [textID, ofText] : texts) {
            // A race may name a text with no row here, and then there is no run count or best time
            // to keep.
            if (isTextStored(db, textID)) {
                updateTextTimes(db, userID(), textID, ofText, moment);
            }
        }
        addToUserTotals(db, userID(), added, moment);
        AccountFigures::addPulledRuns(db, added);
        return inserted;
    });
}

} // namespace keystrel
