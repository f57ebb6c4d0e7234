/*
 * Stores album runs as table rows and reads them back, with the status kept as its integer value
 * and converted through `statusFromRaw` on the way in.
 */
#include "data/records/AlbumRun.h"

#include "data/db/Enumeration.h"

namespace keystrel {

// The template takes `abandoned` because it is the highest status, 2; a status added after it has
// to replace it here.
std::optional<AlbumRun::Status> AlbumRun::statusFromRaw(int64_t raw) {
    return enumFromRaw<Status, Status::abandoned>(raw);
}

std::vector<ColumnValue> AlbumRun::columnValues() const {
    return {{"id", toSql(id)},
            {"userId", toSql(userId)},
            {"albumId", toSql(albumId)},
            {"albumVersion", toSql(albumVersion)},
            {"status", toSql(status)},
            {"startedAt", toSql(startedAt)},
            {"endedAt", toSql(endedAt)},
            {"createdAt", toSql(createdAt)},
            {"modifiedAt", toSql(modifiedAt)},
            {"isSynced", toSql(isSynced)}};
}

AlbumRun AlbumRun::fromRow(const Row& row) {
    AlbumRun run;
    run.id = row.get<Uuid>("id");
    run.userId = row.get<Uuid>("userId");
    run.albumId = row.get<Uuid>("albumId");
    run.albumVersion = row.get<int64_t>("albumVersion");
    run.status = row.enumeration("status", statusFromRaw);
    run.startedAt = row.get<Date>("startedAt");
    // The only optional column: a run can be stored without an end date.
    run.endedAt = row.optional<Date>("endedAt");
    run.createdAt = row.get<Date>("createdAt");
    run.modifiedAt = row.get<Date>("modifiedAt");
    run.isSynced = row.get<bool>("isSynced");
    return run;
}

} // namespace keystrel
