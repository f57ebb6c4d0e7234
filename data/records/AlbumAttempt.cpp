/*
 * Maps a finished attempt to its table row and back, one column for each field, with nothing
 * derived on the way. Columns are matched by name, so a rename has to reach both methods.
 */
#include "data/records/AlbumAttempt.h"

namespace keystrel {

std::vector<ColumnValue> AlbumAttempt::columnValues() const {
    return {{"id", toSql(id)},
            {"runId", toSql(runId)},
            {"stepId", toSql(stepId)},
            {"userId", toSql(userId)},
            {"raceId", toSql(raceId)},
            {"wpm", toSql(wpm)},
            {"cpm", toSql(cpm)},
            {"maxWpm", toSql(maxWpm)},
            {"maxCpm", toSql(maxCpm)},
            {"minWpm", toSql(minWpm)},
            {"minCpm", toSql(minCpm)},
            {"accuracy", toSql(accuracy)},
            {"raceDate", toSql(raceDate)},
            {"createdAt", toSql(createdAt)},
            {"isSynced", toSql(isSynced)}};
}

// Starts from a default attempt and overwrites each field. No column is read as optional, so a
// figure that the run lacks has to be stored as 0 rather than as NULL.
AlbumAttempt AlbumAttempt::fromRow(const Row& row) {
    AlbumAttempt attempt;
    attempt.id = row.get<Uuid>("id");
    attempt.runId = row.get<Uuid>("runId");
    attempt.stepId = row.get<Uuid>("stepId");
    attempt.userId = row.get<Uuid>("userId");
    attempt.raceId = row.get<Uuid>("raceId");
    attempt.wpm = row.get<float>("wpm");
    attempt.cpm = row.get<float>("cpm");
    attempt.maxWpm = row.get<float>("maxWpm");
    attempt.maxCpm = row.get<float>("maxCpm");
    attempt.minWpm = row.get<float>("minWpm");
    attempt.minCpm = row.get<float>("minCpm");
    attempt.accuracy = row.get<float>("accuracy");
    attempt.raceDate = row.get<Date>("raceDate");
    attempt.createdAt = row.get<Date>("createdAt");
    attempt.isSynced = row.get<bool>("isSynced");
    return attempt;
}

} // namespace keystrel
