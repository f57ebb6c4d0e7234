#include "data/AppDatabase.h"
#include "data/records/SyncQueueItem.h"
#include "data/records/TextUserRace.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace keystrel {

namespace {

// Bound arguments per statement stay far below SQLite's limit whatever the size of a page.
constexpr size_t idsPerStatement = 500;

std::unordered_set<Uuid> storedRaceIds(Connection& db, const std::vector<TypingRace>& races) {
    std::unordered_set<Uuid> stored;
    for (size_t first = 0; first < races.size(); first += idsPerStatement) {
        const size_t last = std::min(races.size(), first + idsPerStatement);
        std::string placeholders;
        std::vector<SqlValue> ids;
        for (size_t i = first; i < last; ++i) {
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

bool isTextStored(Connection& db, const Uuid& textID) {
    return db.row("SELECT 1 AS found FROM typingText WHERE id = ?", textID).has_value();
}

// A race pulled from another device may name the service's copy of a built-in text: the local text with
// the same title and language stands in for it, the built-in one before the user's own.
std::optional<Uuid> localTextID(Connection& db, const TypingRace& race) {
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

struct RecentMeans {
    double wpm = 0;
    double cpm = 0;
};

// Rows are newest first; a NULL speed counts as 0 and the divisor is the number of runs taken.
RecentMeans recentMeans(const std::vector<const Row*>& newestFirst) {
    const size_t taken = std::min<size_t>(10, newestFirst.size());
    if (taken == 0) {
        return {};
    }
    RecentMeans means;
    for (size_t i = 0; i < taken; ++i) {
        means.wpm += newestFirst[i]->optional<double>("wpm").value_or(0);
        means.cpm += newestFirst[i]->optional<double>("cpm").value_or(0);
    }
    means.wpm /= static_cast<double>(taken);
    means.cpm /= static_cast<double>(taken);
    return means;
}

void rebuildLanguageProfile(Connection& db, const Uuid& userID, const std::string& languageCode, Date now) {
    const std::vector<Row> rows = db.rows("SELECT isOffline, wpm, cpm, textTotalWords, textCharactersCount "
                                          "FROM typingRace\n"
                                          "WHERE userId = ? AND status = ? AND languageCode = ?\n"
                                          "ORDER BY createdAt DESC",
                                          userID, RaceStatus::finished, languageCode);
    LanguageProfile profile = fetchRecord<LanguageProfile>(db, userID, languageCode)
                                  .value_or(LanguageProfile::empty(userID, languageCode, now));
    std::vector<const Row*> practice;
    std::vector<const Row*> ranked;
    int64_t words = 0;
    int64_t characters = 0;
    double practiceSpeed = 0;
    double rankedSpeed = 0;
    for (const Row& row : rows) {
        const bool isPractice = row.get<bool>("isOffline");
        (isPractice ? practice : ranked).push_back(&row);
        (isPractice ? practiceSpeed : rankedSpeed) += row.optional<double>("wpm").value_or(0);
        words += row.get<int64_t>("textTotalWords");
        characters += row.get<int64_t>("textCharactersCount");
    }
    profile.totalSessions = static_cast<int64_t>(rows.size());
    profile.totalPracticeSessions = static_cast<int64_t>(practice.size());
    profile.totalRankedSessions = static_cast<int64_t>(ranked.size());
    profile.totalWordsTyped = words;
    profile.totalCharactersTyped = characters;
    profile.practiceTotalSpeed = static_cast<float>(practiceSpeed);
    profile.rankedTotalSpeed = static_cast<float>(rankedSpeed);
    profile.wpm = practice.empty() ? 0 : profile.practiceTotalSpeed / static_cast<float>(practice.size());
    profile.rankedWpm = ranked.empty() ? 0 : profile.rankedTotalSpeed / static_cast<float>(ranked.size());
    const RecentMeans practiceMeans = recentMeans(practice);
    const RecentMeans rankedMeans = recentMeans(ranked);
    profile.recentWpm = static_cast<float>(practiceMeans.wpm);
    profile.recentCpm = static_cast<float>(practiceMeans.cpm);
    profile.rankedRecentWpm = static_cast<float>(rankedMeans.wpm);
    profile.rankedRecentCpm = static_cast<float>(rankedMeans.cpm);
    profile.updatedAt = now;
    saveRecord(db, profile);
}

void rebuildTextTimes(Connection& db, const Uuid& userID, const Uuid& textID, Date now) {
    const std::vector<Row> rows = db.rows("SELECT id, roundTiming, finishedAt FROM typingRace\n"
                                          "WHERE userId = ? AND status = ? AND typingTextId = ?",
                                          userID, RaceStatus::finished, textID);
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
        if (!timing || timing->totalTime == TimeSpan::zero() || !finishedAt) {
            continue;
        }
        const Timed run{row.get<Uuid>("id"), std::move(*timing), *finishedAt};
        if (!best || run.timing.totalTime < best->timing.totalTime) {
            best = run;
        }
        if (!last || run.finishedAt > last->finishedAt) {
            last = run;
        }
    }
    if (!best) {
        return;
    }
    const auto stored = fetchRecord<TextUserRace>(db, textID, userID);
    TextUserRace times{textID,           userID,       best->id,         best->timing,
                       best->finishedAt, last->timing, last->finishedAt, stored ? stored->createdAt : now};
    saveRecord(db, times);
}

// Streaks are never rebuilt, and the last session only moves forward.
void rebuildUserTotals(Connection& db, const Uuid& userID, Date now) {
    LocalUser user = fetchRecord<LocalUser>(db, userID).value_or(LocalUser::fresh(userID, now));
    const auto totals =
        db.row("SELECT COUNT(*) AS runs, COALESCE(SUM(textTotalWords), 0) AS words,\n"
               "       COALESCE(SUM(textCharactersCount), 0) AS characters, MAX(finishedAt) AS last\n"
               "FROM typingRace WHERE userId = ? AND status = ?",
               userID, RaceStatus::finished);
    user.totalSessions = totals ? totals->optional<int64_t>("runs").value_or(0) : 0;
    user.totalWordsTyped = totals ? totals->optional<int64_t>("words").value_or(0) : 0;
    user.totalCharactersTyped = totals ? totals->optional<int64_t>("characters").value_or(0) : 0;
    const auto last = totals ? totals->optional<Date>("last") : std::nullopt;
    if (last && (!user.lastSessionDate || *user.lastSessionDate < *last)) {
        user.lastSessionDate = last;
    }
    saveRecord(db, user);
}

} // namespace

int64_t AppDatabase::pendingChangeCount() const {
    return writer().read([&](Connection& db) { return pendingSyncItemCount(db, userID()); });
}

std::vector<TypingRace> AppDatabase::racesToPush(int64_t limit) const {
    const Date moment = now();
    return writer().write([&](Connection& db) {
        const std::vector<SyncQueueItem> items = fetchRecords<SyncQueueItem>(
            db,
            "SELECT * FROM syncQueue WHERE itemType = ? AND action = ? AND status = ? "
            "AND userId = ? ORDER BY createdAt, id",
            {toSql(SyncItemType::race), toSql(SyncItemAction::create), toSql(SyncItemStatus::pending),
             toSql(userID())});
        std::vector<TypingRace> races;
        for (const SyncQueueItem& item : items) {
            if (static_cast<int64_t>(races.size()) >= limit) {
                break;
            }
            const auto raceID = Uuid::parse(item.entityId);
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

int64_t AppDatabase::importPulledRaces(std::vector<TypingRace> races) const {
    if (races.empty()) {
        return 0;
    }
    const Date moment = now();
    return writer().write([&](Connection& db) {
        std::unordered_set<Uuid> known = storedRaceIds(db, races);
        std::set<std::string> languages;
        std::set<Uuid> texts;
        int64_t inserted = 0;
        for (TypingRace& race : races) {
            if (!known.insert(race.id).second) {
                continue;
            }
            race.userId = userID();
            if (const auto textID = localTextID(db, race)) {
                race.typingTextId = *textID;
            }
            race.isSynced = true;
            race.isStatsProcessed = true;
            insertRecord(db, race);
            languages.insert(race.languageCode);
            texts.insert(race.typingTextId);
            ++inserted;
        }
        if (inserted == 0) {
            return inserted;
        }
        for (const std::string& languageCode : languages) {
            rebuildLanguageProfile(db, userID(), languageCode, moment);
        }
        for (const Uuid& textID : texts) {
            if (isTextStored(db, textID)) {
                rebuildTextTimes(db, userID(), textID, moment);
            }
        }
        rebuildUserTotals(db, userID(), moment);
        return inserted;
    });
}

} // namespace keystrel
