/*
 * Takes back album progress, for one step or for a whole run, and sets the favourite marks of
 * texts and albums. Resetting a step wipes its attempts in place, while resetting an album keeps
 * the old run as abandoned and starts a fresh one.
 */
#include "data/AppDatabase.h"

namespace keystrel {

void AppDatabase::resetAlbumStep(const Uuid& stepID) const {
    write([&](Connection& db, Date now) {
        auto step = fetchRecord<AlbumRunStep>(db, stepID);
        if (!step) {
            return;
        }
        // The step's counters summarise these rows, so both are cleared together.
        db.run("DELETE FROM albumAttempt WHERE stepId = ?", stepID);
        step->state = AlbumRunStep::State::open;
        step->attemptCount = 0;
        step->bestWpm = 0;
        step->bestAccuracy = 0;
        step->passedAt.reset();
        step->lastAttemptAt.reset();
        step->modifiedAt = now;
        updateRecord(db, *step);
        auto run = fetchRecord<AlbumRun>(db, step->runId);
        // A completed run has a step to pass again, so it becomes active and loses its end time.
        // An abandoned run stays abandoned.
        if (run && run->status == AlbumRun::Status::completed) {
            run->status = AlbumRun::Status::active;
            run->endedAt.reset();
            run->modifiedAt = now;
            updateRecord(db, *run);
        }
    });
}

void AppDatabase::resetAlbumProgress(const Uuid& albumID) const {
    write([&](Connection& db, Date now) {
        if (!fetchRecord<Album>(db, albumID)) {
            return;
        }
        // Must come before the new run is inserted, or the update would abandon that one too.
        db.run("UPDATE albumRun SET status = ?, endedAt = ?, modifiedAt = ? WHERE albumId = ? AND userId = ? "
               "AND "
               "status = ?",
               AlbumRun::Status::abandoned, now, now, albumID, userID_, AlbumRun::Status::active);
        startAlbumRun(db, albumID, userID_, now);
    });
}

void AppDatabase::setTextFavorite(bool isFavorite, const Uuid& textID) const {
    write([&](Connection& db, Date) {
        db.run("UPDATE typingText SET isFavorite = ? WHERE id = ?", isFavorite, textID);
    });
}

void AppDatabase::setAlbumFavorite(bool isFavorite, const Uuid& albumID) const {
    write([&](Connection& db, Date now) {
        db.run("UPDATE album SET isFavorite = ?, modifiedAt = ? WHERE id = ?", isFavorite, now, albumID);
    });
}

} // namespace keystrel
