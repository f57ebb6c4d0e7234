/*
 * Stores a run and carries it into the figures derived from it, all within one write call.
 * saveRace builds and inserts the race row first; a run that is not finished stops there. A
 * finished one goes on to the text's counter and times, the language profile, the user's totals
 * and streak, the account figures, the sync queue and, if asked for, an album attempt. The order
 * matters, because later steps query the row just inserted or use results of earlier ones.
 */
#include "data/AppDatabase.h"
#include "data/queries/Streak.h"
#include "data/records/SyncQueueItem.h"
#include "data/records/TextUserRace.h"
#include "data/rewards/AccountFigures.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

namespace {

// NaN and the infinities are stored as NULL, which AVG in recentAverages skips.
std::optional<float> finite(float value) {
    return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

template <class Member>
std::optional<float> extreme(const std::vector<WordSpeed>& words, Member member, bool largest) {
    // For an empty list the search below would return end(), which must not be dereferenced.
    if (words.empty()) {
        return std::nullopt;
    }
    const auto compare = [member](const WordSpeed& a, const WordSpeed& b) { return a.*member < b.*member; };
    // The member pointer picks the figure to compare: for words at 40, 62 and 55 wpm, the largest
    // is 62 and the smallest 40.
    const auto found = largest ? std::max_element(words.begin(), words.end(), compare)
                               : std::min_element(words.begin(), words.end(), compare);
    return (*found).*member;
}

TypingRace raceRow(const RaceRecording& recording, const Uuid& userID, bool isFinished) {
    const SessionResult& result = recording.result;
    TypingRace race;
    // A run that already has an id keeps it; otherwise a new one is made.
    race.id = recording.raceID ? *recording.raceID : Uuid::random();
    race.typingTextId = recording.text.id;
    race.userId = userID;
    race.languageCode = recording.text.languageCode;
    race.isOffline = !recording.isRanked;
    race.status = isFinished ? RaceStatus::finished : RaceStatus::timedOut;
    // Title, content and sizes are copied from the text, so the history queries can read them from
    // the race row without a join.
    race.textTitle = recording.text.title;
    race.textContent = recording.text.text;
    race.textCharactersCount = recording.text.charactersCount;
    race.textTotalWords = recording.text.totalWords;
    race.createdAt = recording.startedAt;
    race.startedAt = recording.startedAt;
    race.finishedAt = recording.finishedAt;
    race.wpm = finite(result.wpm);
    race.cpm = finite(result.cpm);
    race.accuracy = finite(result.accuracy);
    race.maxWpm = extreme(result.wordsSpeed, &WordSpeed::wpm, true);
    race.maxCpm = extreme(result.wordsSpeed, &WordSpeed::cpm, true);
    race.minWpm = extreme(result.wordsSpeed, &WordSpeed::wpm, false);
    race.minCpm = extreme(result.wordsSpeed, &WordSpeed::cpm, false);
    race.totalTimeTicks = result.totalTime.ticks;
    race.roundTiming = recording.roundTiming;
    race.wordsSpeed = result.wordsSpeed;
    race.operations = result.operations;
    race.mistakes = result.errors;
    race.position = recording.position;
    return race;
}

struct Averages {
    float wpm = 0;
    float cpm = 0;
};

// The filter and order follow the index typingRace_stats column for column, so at most ten index entries
// are read however long the history is.
Averages recentAverages(Connection& db, const Uuid& userID, const std::string& languageCode, bool isOffline,
                        int64_t limit) {
    // The inner query picks the newest runs and the outer one averages them; a LIMIT beside AVG
    // would only limit the single result row. NULL speeds are left out, so 60, NULL and 70 average
    // 65. With no speeds at all AVG is NULL, which becomes 0 below.
    const auto row = db.row("SELECT AVG(wpm) AS wpm, AVG(cpm) AS cpm FROM (\n"
                            "    SELECT wpm, cpm FROM typingRace\n"
                            "    WHERE userId = ? AND languageCode = ? AND isOffline = ? AND status = ?\n"
                            "    ORDER BY createdAt DESC LIMIT ?)",
                            userID, languageCode, isOffline, RaceStatus::finished, limit);
    return {static_cast<float>(row->optional<double>("wpm").value_or(0)),
            static_cast<float>(row->optional<double>("cpm").value_or(0))};
}

// Stops at the first other finished run of the day, so a busy day costs no more than a quiet one.
bool isFirstFinishedRunOfDay(Connection& db, const Uuid& userID, const Uuid& raceID, Date moment) {
    // The run being saved is already in the table, so its own id is excluded. Language and ranked
    // state are not filtered: a run of any kind that day counts as an earlier one.
    return !db.row("SELECT EXISTS(SELECT 1 FROM typingRace WHERE userId = ? AND id <> ? AND status = ? "
                   "AND finishedAt >= ?) AS found",
                   userID, raceID, RaceStatus::finished, Streak::calendar.dayStart(moment))
                ->get<bool>("found");
}

// Returns the best stored before this run, and whether this run beat it.
std::pair<std::optional<RoundTiming>, bool> recordTextTimes(Connection& db, const TypingRace& race,
                                                            const RoundTiming& timing, Date now) {
    auto times = fetchRecord<TextUserRace>(db, race.typingTextId, race.userId);
    if (!times) {
        // On the first finished run of a text, the same timing serves as both best and last.
        // race.finishedAt must be set, as it is dereferenced unchecked here and below.
        insertRecord(db, TextUserRace{race.typingTextId, race.userId, race.id, timing, *race.finishedAt,
                                      timing, *race.finishedAt, now});
        return {std::nullopt, true};
    }
    // Copied before the row changes, since the caller needs the old best to compare with.
    RoundTiming previousBest = times->fastestTime;
    // A time equal to the best does not take its place.
    const bool isPersonalBest = timing.totalTime.ticks < previousBest.totalTime.ticks;
    if (isPersonalBest) {
        times->fastestTime = timing;
        times->fastestTimeAt = *race.finishedAt;
        times->typingRaceId = race.id;
    }
    // The last time is replaced by every later run, whether or not it beat the best.
    times->lastRaceTime = timing;
    times->lastRaceTimeAt = *race.finishedAt;
    updateRecord(db, *times);
    return {std::move(previousBest), isPersonalBest};
}

LanguageProfile recordProfile(Connection& db, const RaceRecording& recording, const TypingRace& race,
                              const Averages& recent, Date now) {
    LanguageProfile profile = fetchRecord<LanguageProfile>(db, race.userId, race.languageCode)
                                  .value_or(LanguageProfile::empty(race.userId, race.languageCode, now));
    // A run without a speed counts as 0 yet still adds a session, so it lowers the overall mean,
    // whereas the recent averages leave it out.
    const float w = race.wpm.value_or(0);
    const float c = race.cpm.value_or(0);
    profile.totalSessions += 1;
    profile.totalWordsTyped += recording.text.totalWords;
    profile.totalCharactersTyped += recording.text.charactersCount;
    if (recording.isRanked) {
        profile.totalRankedSessions += 1;
        profile.rankedTotalSpeed += w;
        // The count is raised before dividing, so it is at least 1 when starting from an empty
        // profile. With 2 earlier sessions summing to 120, a run at 90 gives 210 / 3 = 70.
        profile.rankedWpm = profile.rankedTotalSpeed / static_cast<float>(profile.totalRankedSessions);
        profile.rankedCpm = c;
        profile.rankedRecentWpm = recent.wpm;
        profile.rankedRecentCpm = recent.cpm;
    } else {
        profile.totalPracticeSessions += 1;
        profile.practiceTotalSpeed += w;
        profile.wpm = profile.practiceTotalSpeed / static_cast<float>(profile.totalPracticeSessions);
        // The practice twin of rankedCpm: the latest run's own figure, not a mean.
        profile.cpm = c;
        // `recent` must have been computed for the same kind of run, as saveRace does by passing
        // the race's isOffline.
        profile.recentWpm = recent.wpm;
        profile.recentCpm = recent.cpm;
    }
    profile.updatedAt = now;
    saveRecord(db, profile);
    return profile;
}

// The first finished run of a day extends a live streak by one and starts a new one after a gap; later
// runs that day leave it as it is.
void recordUserTotals(Connection& db, LocalUser& user, const RaceRecording& recording, bool isFirstOfDay,
                      Date now) {
    user.totalSessions += 1;
    user.totalWordsTyped += recording.text.totalWords;
    user.totalCharactersTyped += recording.text.charactersCount;
    // Read before lastSessionDate is overwritten below, so that the streak is judged by the user's
    // state before this run.
    const int64_t streak = Streak::current(user, now);
    user.currentDaysStreak = streak;
    // A streak of 4 becomes 5 on the day's first run and stays 5 on the second. A streak of 0 is
    // raised to 1 even if the day already has another finished run.
    if (streak == 0 || isFirstOfDay) {
        user.currentDaysStreak = streak + 1;
        user.longestDaysStreak = std::max(user.longestDaysStreak, streak + 1);
    }
    user.lastSessionDate = now;
    saveRecord(db, user);
}

// Queues the race as a pending creation. Running inside saveRace's write ties the queue entry to
// the race row it refers to by id.
void enqueueRace(Connection& db, const TypingRace& race) {
    SyncQueueItem item;
    item.entityId = race.id.text();
    item.entityName = race.textTitle;
    item.itemType = SyncItemType::race;
    item.action = SyncItemAction::create;
    item.status = SyncItemStatus::pending;
    item.userId = race.userId;
    item.createdAt = race.createdAt;
    item.modifiedAt = *race.finishedAt;
    insertRecord(db, item);
}

} // namespace

RaceOutcome AppDatabase::saveRace(const RaceRecording& recording) const {
    return writer().write([&](Connection& db) {
        // Both conditions are needed: the timing is dereferenced further down, which is valid only
        // because unfinished runs return early.
        const bool isFinished = recording.result.isFullyCompleted && recording.roundTiming.has_value();
        RaceOutcome outcome;
        outcome.race = raceRow(recording, userID(), isFinished);
        // A finished run is counted into every figure below in this same transaction, so it is stored as
        // processed at once: writing the flag afterwards would rewrite the whole row, keystroke log and
        // all, for a state that no one can see.
        outcome.race.isStatsProcessed = isFinished;
        // Must come before the averages, which are meant to include this run.
        insertRecord(db, outcome.race);
        // Loaded before the early return so that an unfinished run also reports the user, though a
        // fresh one is not saved in that case.
        outcome.user = fetchRecord<LocalUser>(db, userID()).value_or(LocalUser::fresh(userID(), now()));
        // An unfinished run leaves only its race row: no counter, best time or streak changes, and
        // nothing is queued for sync.
        if (!isFinished) {
            return outcome;
        }
        db.run("UPDATE typingText SET totalSessions = totalSessions + 1 WHERE id = ?", recording.text.id);
        std::tie(outcome.previousBest, outcome.isPersonalBest) =
            recordTextTimes(db, outcome.race, *recording.roundTiming, now());
        // Covers up to ten of the newest finished runs in the same language and of the same kind,
        // practice or ranked.
        const Averages recent =
            recentAverages(db, userID(), outcome.race.languageCode, outcome.race.isOffline, 10);
        outcome.profile = recordProfile(db, recording, outcome.race, recent, now());
        const bool isFirstOfDay = isFirstFinishedRunOfDay(db, userID(), outcome.race.id, now());
        recordUserTotals(db, outcome.user, recording, isFirstOfDay, now());
        AccountFigures::addRecordedRun(db, outcome.race, now());
        enqueueRace(db, outcome.race);
        if (recording.albumStepID) {
            outcome.album = saveAlbumAttempt(db, *recording.albumStepID, outcome.race, userID(), now());
        }
        return outcome;
    });
}

} // namespace keystrel
