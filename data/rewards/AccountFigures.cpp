/*
 * Keeps running totals, a day streak and a short list of recent speeds for the account that syncs
 * now, and turns them into the figures the unlock rules read. Adding runs follows one path: load
 * the totals with currentFigures, change them in memory, write them back with store, and put each
 * run into the recent list. The account is looked up afresh in each statement, so it must not
 * change between the load and the store. Nothing here recognises a run that was added before, so
 * callers must pass each run only once.
 */
#include "data/rewards/AccountFigures.h"

#include "data/queries/Streak.h"

#include <algorithm>
#include <map>

namespace keystrel::AccountFigures {

namespace {

// The account that syncs now; NULL before any did, which `IS` matches as it matches an account.
constexpr const char* currentAccount = "(SELECT accountId FROM syncAccount)";
// The recent runs of each kind whose mean is the speed the rules read, as the language profiles keep it.
constexpr int64_t recentRuns = 10;

// isStored records whether the totals came from an existing row, and store uses it to choose
// between UPDATE and INSERT.
struct Figures {
    bool isStored = false;
    int64_t totalSessions = 0;
    int64_t rankedWins = 0;
    int64_t wordsTyped = 0;
    int64_t charactersTyped = 0;
    int64_t currentDaysStreak = 0;
    int64_t longestDaysStreak = 0;
    std::optional<Date> lastSessionDate;
};

// Without a row for the account the result is all zeros with isStored false, so a caller can add
// to it without a special case.
Figures currentFigures(Connection& db) {
    Figures figures;
    const auto row = db.row(std::string("SELECT * FROM accountFigures WHERE accountId IS ") + currentAccount);
    if (!row) {
        return figures;
    }
    figures.isStored = true;
    figures.totalSessions = row->get<int64_t>("totalSessions");
    figures.rankedWins = row->get<int64_t>("rankedWins");
    figures.wordsTyped = row->get<int64_t>("totalWordsTyped");
    figures.charactersTyped = row->get<int64_t>("totalCharactersTyped");
    figures.currentDaysStreak = row->get<int64_t>("currentDaysStreak");
    figures.longestDaysStreak = row->get<int64_t>("longestDaysStreak");
    figures.lastSessionDate = row->optional<Date>("lastSessionDate");
    return figures;
}

void store(Connection& db, const Figures& figures) {
    if (figures.isStored) {
        db.run(
            std::string("UPDATE accountFigures SET totalSessions = ?, rankedWins = ?, totalWordsTyped = ?, "
                        "totalCharactersTyped = ?, currentDaysStreak = ?, longestDaysStreak = ?, "
                        "lastSessionDate = ? WHERE accountId IS ") +
                currentAccount,
            figures.totalSessions, figures.rankedWins, figures.wordsTyped, figures.charactersTyped,
            figures.currentDaysStreak, figures.longestDaysStreak, figures.lastSessionDate);
        return;
    }
    // With no syncing account the subquery yields NULL, which creates the row that claimUnowned
    // later hands over.
    db.run(
        std::string("INSERT INTO accountFigures (accountId, totalSessions, rankedWins, totalWordsTyped, "
                    "totalCharactersTyped, currentDaysStreak, longestDaysStreak, lastSessionDate) VALUES (") +
            currentAccount + ", ?, ?, ?, ?, ?, ?, ?)",
        figures.totalSessions, figures.rankedWins, figures.wordsTyped, figures.charactersTyped,
        figures.currentDaysStreak, figures.longestDaysStreak, figures.lastSessionDate);
}

// A ranked race counts as won only in first place; a practice run never does.
bool isWin(const TypingRace& race) {
    // A race without a position holds an empty optional, which does not equal 1, so it is no win.
    return !race.isOffline && race.position == std::optional<int64_t>(1);
}

void addRun(Figures& figures, const TypingRace& race) {
    figures.totalSessions += 1;
    figures.rankedWins += isWin(race) ? 1 : 0;
    figures.wordsTyped += race.textTotalWords;
    figures.charactersTyped += race.textCharactersCount;
}

// The run joins the recent runs of its language and kind, of which the newest ten are kept.
void addRecent(Connection& db, const TypingRace& race) {
    db.run(std::string("INSERT INTO accountRecentRun (accountId, languageCode, isOffline, createdAt, wpm) "
                       "VALUES (") +
               currentAccount + ", ?, ?, ?, ?)",
           race.languageCode, race.isOffline, race.createdAt, race.wpm);
    // In SQLite LIMIT -1 means no limit, so this skips the ten newest rows and deletes the rest:
    // with eleven rows, the oldest goes. It runs after the insert so that the new run is ranked
    // too, and a pulled run older than the ten kept is dropped at once.
    db.run(std::string("DELETE FROM accountRecentRun WHERE rowid IN (SELECT rowid FROM accountRecentRun "
                       "WHERE accountId IS ") +
               currentAccount +
               " AND languageCode = ? AND isOffline = ? ORDER BY createdAt DESC LIMIT -1 OFFSET ?)",
           race.languageCode, race.isOffline, recentRuns);
}

} // namespace

// Counts the run without looking at its status, so the caller must pass only finished ones.
void addRecordedRun(Connection& db, const TypingRace& race, Date now) {
    Figures figures = currentFigures(db);
    addRun(figures, race);
    // The local user's rule: the first finished run of a day extends a live streak by one and starts a new
    // one after a gap.
    LocalUser streak = LocalUser::fresh(Uuid{}, now);
    // This temporary user only carries the account's streak and last day into Streak::current; it
    // is not stored.
    streak.currentDaysStreak = figures.currentDaysStreak;
    streak.lastSessionDate = figures.lastSessionDate;
    const int64_t alive = Streak::current(streak, now);
    const bool isFirstOfDay =
        !figures.lastSessionDate || *figures.lastSessionDate < Streak::calendar.dayStart(now);
    // With a streak of 4 still alive, the first run of a day makes it 5 and later runs that day
    // leave it at 5. A streak of 0 becomes 1 even when the last session was today, which happens
    // when addPulledRuns has moved the date without starting a streak.
    figures.currentDaysStreak = alive;
    if (alive == 0 || isFirstOfDay) {
        figures.currentDaysStreak = alive + 1;
        figures.longestDaysStreak = std::max(figures.longestDaysStreak, alive + 1);
    }
    // Must follow the streak step, which compares the previous date with the start of today.
    figures.lastSessionDate = now;
    store(db, figures);
    addRecent(db, race);
}

void addPulledRuns(Connection& db, const std::vector<const TypingRace*>& races) {
    Figures figures = currentFigures(db);
    bool added = false;
    for (const TypingRace* race : races) {
        if (race->status != RaceStatus::finished) {
            continue;
        }
        added = true;
        addRun(figures, *race);
        // Keeping the latest date makes the order of the pulled runs irrelevant, and a run without
        // a finish time leaves the date alone.
        if (race->finishedAt && (!figures.lastSessionDate || *figures.lastSessionDate < *race->finishedAt)) {
            figures.lastSessionDate = race->finishedAt;
        }
        addRecent(db, *race);
    }
    // A batch without finished runs writes nothing, so it creates no row of zeros.
    if (added) {
        store(db, figures);
    }
}

// rankedRaces receives the wins, not the number of ranked races run, and streak receives the
// longest streak, so a lapsed streak does not lower it.
UnlockStats unlockStats(Connection& db) {
    const Figures figures = currentFigures(db);
    UnlockStats stats;
    stats.totalRaces = figures.totalSessions;
    stats.rankedRaces = figures.rankedWins;
    stats.streak = figures.longestDaysStreak;
    stats.wordsTyped = figures.wordsTyped;
    stats.charactersTyped = figures.charactersTyped;
    // Each pair holds the practice mean, then the ranked one. A new entry starts at zero, so a
    // language with runs of one kind still has a value for the other.
    std::map<std::string, std::pair<float, float>> speeds;
    for (const Row& row : db.rows(std::string("SELECT languageCode, isOffline, AVG(wpm) AS wpm FROM "
                                              "accountRecentRun WHERE accountId IS ") +
                                  currentAccount + " GROUP BY languageCode, isOffline")) {
        auto& [practice, ranked] = speeds[row.get<std::string>("languageCode")];
        // AVG skips NULL speeds and returns NULL when a group has no others, which counts as 0
        // here.
        const auto speed = static_cast<float>(row.optional<double>("wpm").value_or(0));
        (row.get<bool>("isOffline") ? practice : ranked) = speed;
    }
    // As the language profiles give it: the greater of the recent practice and ranked speeds.
    for (const auto& [languageCode, speed] : speeds) {
        // A practice mean of 62 and a ranked mean of 70 give 70.
        stats.speedByLanguage[languageCode] =
            static_cast<double>(speed.first <= speed.second ? speed.second : speed.first);
    }
    return stats;
}

void claimUnowned(Connection& db, const Uuid& accountID) {
    // Figures move only if the account has no row yet, which keeps it to a single row. Recent runs
    // and rewards can be many per account, so they move without that condition.
    db.run("UPDATE accountFigures SET accountId = ? WHERE accountId IS NULL AND NOT EXISTS "
           "(SELECT 1 FROM accountFigures WHERE accountId = ?)",
           accountID, accountID);
    db.run("UPDATE accountRecentRun SET accountId = ? WHERE accountId IS NULL", accountID);
    db.run("UPDATE userEntitlement SET accountId = ? WHERE accountId IS NULL", accountID);
}

} // namespace keystrel::AccountFigures
