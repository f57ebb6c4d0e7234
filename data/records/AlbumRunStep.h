/*
 * Declares the stored form of one album run step, whose methods convert it to and from a row of
 * its table.
 */
#pragma once

#include "data/db/RecordMapping.h"
#include "data/records/StepConditions.h"

namespace keystrel {

// One step of an album run: the text to type, its state, attempt count, best figures and pass conditions.
struct AlbumRunStep {
    static constexpr const char* tableName = "albumRunStep";
    static constexpr std::array primaryKey{"id"};

    // The numbers are what the table stores, so renumbering them would change the meaning of rows
    // already written.
    enum class State : int64_t { locked = 0, open = 1, passed = 2 };
    [[nodiscard]] static std::optional<State> stateFromRaw(int64_t raw);

    // These repeat names that `columnValues` and `fromRow` write as literals, so renaming a column
    // means changing all three places.
    struct Columns {
        static constexpr const char* runId = "runId";
        static constexpr const char* sequence = "sequence";
        static constexpr const char* state = "state";
    };

    Uuid id;
    Uuid runId;
    Uuid userId;
    int64_t sequence = 0;
    Uuid typingTextId;
    std::string title;
    State state = State::locked;
    int64_t attemptCount = 0;
    float bestWpm = 0;
    float bestAccuracy = 0;
    StepConditions conditions;
    std::optional<Date> passedAt;
    std::optional<Date> lastAttemptAt;
    Date createdAt;
    Date modifiedAt;
    bool isSynced = false;

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static AlbumRunStep fromRow(const Row& row);

    // Compares every field, so two steps that differ only in `modifiedAt` or `isSynced` are
    // unequal.
    friend bool operator==(const AlbumRunStep&, const AlbumRunStep&) = default;
};

} // namespace keystrel
