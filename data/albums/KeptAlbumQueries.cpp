/*
 * Stores albums for practice and reads back their progress. Keeping an album writes its row and
 * texts and then starts a run, which has one step per text. The readers first find the current
 * run, load its steps in order and derive counts, favourites, averages or neighbouring steps from
 * them. Runs and steps are looked up through shared helpers that take the caller's connection, so
 * they can be used inside a larger read or write.
 */
#include "data/AppDatabase.h"

#include <algorithm>
#include <map>
#include <set>

namespace keystrel {

namespace {

// The order matters to callers: unlocking, merging and the step context all take neighbours in
// this list as neighbours in the album.
constexpr const char* stepsOfRun = "SELECT * FROM albumRunStep WHERE runId = ? ORDER BY sequence";

int64_t passedSteps(const std::vector<AlbumRunStep>& steps) {
    return std::count_if(steps.begin(), steps.end(),
                         [](const AlbumRunStep& step) { return step.state == AlbumRunStep::State::passed; });
}

} // namespace

std::optional<AlbumRun> AppDatabase::currentAlbumRun(Connection& db, const Uuid& albumID,
                                                     const Uuid& userID) {
    // Abandoned runs are left out. Rows sort by the stored status value first and by newest start
    // second, so the stored values of the two statuses decide which kind is preferred when both
    // exist.
    const auto row = db.row("SELECT * FROM albumRun WHERE albumId = ? AND userId = ? AND status IN (?, ?) "
                            "ORDER BY status, startedAt DESC LIMIT 1",
                            albumID, userID, AlbumRun::Status::active, AlbumRun::Status::completed);
    if (!row) {
        return std::nullopt;
    }
    return AlbumRun::fromRow(*row);
}

std::vector<AlbumRunStep> AppDatabase::runSteps(Connection& db, const Uuid& runID) {
    return fetchRecords<AlbumRunStep>(db, stepsOfRun, {toSql(runID)});
}

// Does not end an earlier run; a caller that replaces one must abandon it first, as the album
// reset does. Titles and conditions are copied into the steps, so a later change to a text does
// not alter a run already started.
AlbumRun AppDatabase::startAlbumRun(Connection& db, const Uuid& albumID, const Uuid& userID, Date now) {
    const AlbumRun run{Uuid::random(), userID, albumID, 1,    AlbumRun::Status::active, now,
                       std::nullopt,   now,    now,     false};
    insertRecord(db, run);
    const auto texts = fetchRecords<TypingText>(
        db, "SELECT * FROM typingText WHERE albumId = ? ORDER BY albumSequence", {toSql(albumID)});
    // Only the first text starts open, and the others wait for their predecessor to be passed. A
    // text without an albumSequence is numbered by its place in the list, so the third one gets 3.
    for (size_t i = 0; i < texts.size(); ++i) {
        const TypingText& text = texts[i];
        const AlbumRunStep step{Uuid::random(),
                                run.id,
                                userID,
                                text.albumSequence.value_or(static_cast<int64_t>(i) + 1),
                                text.id,
                                text.title,
                                i == 0 ? AlbumRunStep::State::open : AlbumRunStep::State::locked,
                                0,
                                0,
                                0,
                                text.albumConditions.value_or(StepConditions{}),
                                std::nullopt,
                                std::nullopt,
                                now,
                                now,
                                false};
        insertRecord(db, step);
    }
    return run;
}

void AppDatabase::keepAlbum(Album album, std::vector<TypingText> texts) const {
    write([&](Connection& db, Date now) {
        // An album already kept is left untouched, along with its texts and runs, so keeping it
        // again cannot reset progress.
        if (fetchRecord<Album>(db, album.id)) {
            return;
        }
        album.userId = userID_;
        // The count follows the texts actually delivered. With none delivered the album's own
        // count stays, and the list of kept albums shows that number while there are no steps.
        if (!texts.empty()) {
            album.textsCount = static_cast<int64_t>(texts.size());
        }
        insertRecord(db, album);
        for (TypingText& text : texts) {
            text.albumId = album.id;
            // A text may already be stored. A new one is inserted whole, while a known one only
            // has its album link, sequence and conditions replaced, which preserves its favourite
            // mark and other fields.
            auto stored = fetchRecord<TypingText>(db, text.id);
            if (!stored) {
                insertRecord(db, text);
            } else if (!stored->isUserOwned) {
                // The user's own text stays theirs: an album never takes it over.
                stored->albumId = album.id;
                stored->albumSequence = text.albumSequence;
                stored->albumConditions = text.albumConditions;
                updateRecord(db, *stored);
            }
        }
        // Comes last because the steps are built from the texts read back from the database by
        // album.
        startAlbumRun(db, album.id, userID_, now);
    });
}

std::vector<KeptAlbum> AppDatabase::keptAlbums(const std::string& languageCode) const {
    return read([&](Connection& db) {
        std::vector<KeptAlbum> kept;
        for (Album& album :
             fetchRecords<Album>(db, "SELECT * FROM album WHERE languageCode = ?", {languageCode})) {
            KeptAlbum entry{std::move(album), 0, 0, std::nullopt, std::nullopt};
            std::vector<AlbumRunStep> steps;
            // An album without a current run is still listed, with no status and nothing passed.
            if (const auto run = currentAlbumRun(db, entry.album.id, userID_)) {
                entry.status = run->status;
                steps = runSteps(db, run->id);
            }
            entry.passed = passedSteps(steps);
            entry.total = steps.empty() ? entry.album.textsCount : static_cast<int64_t>(steps.size());
            // The latest attempt can belong to any step, since passed steps may be practised
            // again, so all of them are compared.
            for (const AlbumRunStep& step : steps) {
                if (step.lastAttemptAt &&
                    (!entry.lastAttemptAt || *step.lastAttemptAt > *entry.lastAttemptAt)) {
                    entry.lastAttemptAt = step.lastAttemptAt;
                }
            }
            kept.push_back(std::move(entry));
        }
        // Most recent first, where an album never practised ranks by its download time. One
        // downloaded today therefore stands above one last practised yesterday. Albums with equal
        // times keep the order of the query.
        std::stable_sort(kept.begin(), kept.end(), [](const KeptAlbum& a, const KeptAlbum& b) {
            return a.lastAttemptAt.value_or(a.album.downloadedAt) >
                   b.lastAttemptAt.value_or(b.album.downloadedAt);
        });
        return kept;
    });
}

std::optional<KeptAlbumProgress> AppDatabase::albumProgress(const Uuid& albumID) const {
    return read([&](Connection& db) -> std::optional<KeptAlbumProgress> {
        auto album = fetchRecord<Album>(db, albumID);
        if (!album) {
            return std::nullopt;
        }
        KeptAlbumProgress progress{std::move(*album), currentAlbumRun(db, albumID, userID_), {}};
        // No current run is not a failure: the album is returned with an empty step list, while an
        // unknown album gives nothing.
        if (!progress.run) {
            return progress;
        }
        // Gathered in one query for the whole album rather than one per step. A step whose text is
        // no longer linked to this album shows as not favourite.
        std::set<Uuid> favorites;
        for (const Row& row :
             db.rows("SELECT id FROM typingText WHERE albumId = ? AND isFavorite = 1", albumID)) {
            favorites.insert(row.get<Uuid>("id"));
        }
        for (AlbumRunStep& step : runSteps(db, progress.run->id)) {
            // Looked up before the step is moved into the list on the next line.
            const bool isFavorite = favorites.contains(step.typingTextId);
            progress.steps.push_back({std::move(step), isFavorite});
        }
        return progress;
    });
}

AlbumRunStats AppDatabase::albumRunStats(const Uuid& runID) const {
    return read([&](Connection& db) {
        struct Figures {
            int64_t count = 0;
            double wpm = 0;
            double accuracy = 0;
            double cpm = 0;
        };
        // Sums rather than averages are kept per step, so that steps with different numbers of
        // attempts weigh correctly in the total.
        std::map<Uuid, Figures> byStep;
        for (const Row& row : db.rows(
                 "SELECT stepId, COUNT(*) AS n, SUM(wpm) AS wpm, SUM(accuracy) AS accuracy, SUM(cpm) AS cpm\n"
                 "FROM albumAttempt WHERE runId = ? GROUP BY stepId",
                 runID)) {
            byStep[row.get<Uuid>("stepId")] = {row.get<int64_t>("n"), row.optional<double>("wpm").value_or(0),
                                               row.optional<double>("accuracy").value_or(0),
                                               row.optional<double>("cpm").value_or(0)};
        }
        const auto steps = runSteps(db, runID);
        AlbumRunStats stats;
        // Attempts made on another device reach this one only as their step's count and bests: each counts
        // as a session at its step's best figures (characters a minute five times the words), so that the
        // figures agree with the steps that show them.
        for (const AlbumRunStep& step : steps) {
            // The best speed comes from the steps, which also hold bests merged from other
            // devices.
            stats.bestWpm = std::max(stats.bestWpm, step.bestWpm);
            // Indexing adds a zeroed entry for a step without attempts here, so one practised only
            // elsewhere still counts.
            Figures& figures = byStep[step.id];
            // With 5 attempts counted on the step, 3 of them stored here summing to 120 wpm, and a
            // best of 50, the other 2 add 100: 220 over 5 gives an average of 44. The lower bound
            // of 0 keeps a step count below the stored rows from subtracting sessions.
            const int64_t elsewhere = std::max<int64_t>(0, step.attemptCount - figures.count);
            const auto weight = static_cast<double>(elsewhere);
            figures.count += elsewhere;
            figures.wpm += weight * step.bestWpm;
            figures.accuracy += weight * step.bestAccuracy;
            figures.cpm += weight * step.bestWpm * 5;
        }
        Figures total;
        for (const auto& [step, figures] : byStep) {
            total.count += figures.count;
            total.wpm += figures.wpm;
            total.accuracy += figures.accuracy;
            total.cpm += figures.cpm;
        }
        // Without sessions the averages keep their 0 instead of dividing by it.
        if (total.count > 0) {
            const auto count = static_cast<double>(total.count);
            stats.averageWpm = static_cast<float>(total.wpm / count);
            stats.averageAccuracy = static_cast<float>(total.accuracy / count);
            stats.averageCpm = static_cast<float>(total.cpm / count);
        }
        stats.sessions = total.count;
        stats.textsDone = passedSteps(steps);
        return stats;
    });
}

std::optional<AlbumStepContext> AppDatabase::albumStepContext(const Uuid& stepID) const {
    return read([&](Connection& db) -> std::optional<AlbumStepContext> {
        // The step, its run, the album and the text must all exist; if one is gone there is no
        // context at all.
        auto step = fetchRecord<AlbumRunStep>(db, stepID);
        if (!step) {
            return std::nullopt;
        }
        const auto run = fetchRecord<AlbumRun>(db, step->runId);
        if (!run) {
            return std::nullopt;
        }
        auto album = fetchRecord<Album>(db, run->albumId);
        if (!album) {
            return std::nullopt;
        }
        auto text = fetchRecord<TypingText>(db, step->typingTextId);
        if (!text) {
            return std::nullopt;
        }
        // Neighbours are taken by position in the sorted list, not by sequence plus or minus one,
        // so gaps in the numbering do no harm.
        const auto steps = runSteps(db, run->id);
        const auto found =
            std::find_if(steps.begin(), steps.end(), [&](const AlbumRunStep& s) { return s.id == stepID; });
        const size_t position = found == steps.end() ? 0 : static_cast<size_t>(found - steps.begin());
        AlbumStepContext context{std::move(*album), std::move(*step), std::move(*text),
                                 std::nullopt,      std::nullopt,     static_cast<int64_t>(steps.size())};
        // The first step has no previous and the last has no next; those fields then stay empty.
        if (position > 0) {
            context.previous = steps[position - 1];
        }
        if (position + 1 < steps.size()) {
            context.next = steps[position + 1];
        }
        return context;
    });
}

std::optional<Album> AppDatabase::album(const Uuid& albumID) const {
    return read([&](Connection& db) { return fetchRecord<Album>(db, albumID); });
}

} // namespace keystrel
