#pragma once

#include "data/db/RecordMapping.h"

namespace keystrel {

// One pass through a kept album, from its start to its completion or until the user starts over.
struct AlbumRun {
    static constexpr const char* tableName = "albumRun";
    static constexpr std::array primaryKey{"id"};

    enum class Status : int64_t { active = 0, completed = 1, abandoned = 2 };
    [[nodiscard]] static std::optional<Status> statusFromRaw(int64_t raw);

    Uuid id;
    Uuid userId;
    Uuid albumId;
    int64_t albumVersion = 1;
    Status status = Status::active;
    Date startedAt;
    std::optional<Date> endedAt;
    Date createdAt;
    Date modifiedAt;
    bool isSynced = false;

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static AlbumRun fromRow(const Row& row);

    friend bool operator==(const AlbumRun&, const AlbumRun&) = default;
};

} // namespace keystrel
