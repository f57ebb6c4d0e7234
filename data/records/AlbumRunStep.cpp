/*
 * Stores the steps of album runs as table rows and reads them back. Two fields change form on the
 * way: the state is kept as an integer and the pass conditions as JSON text in one column.
 */
#include "data/records/AlbumRunStep.h"

#include "data/db/Enumeration.h"

namespace keystrel {

// `passed` is given as the highest state, 2, so a state added after it has to take its place here.
std::optional<AlbumRunStep::State> AlbumRunStep::stateFromRaw(int64_t raw) {
    return enumFromRaw<State, State::passed>(raw);
}

std::vector<ColumnValue> AlbumRunStep::columnValues() const {
    return {{"id", toSql(id)},
            {"runId", toSql(runId)},
            {"userId", toSql(userId)},
            {"sequence", toSql(sequence)},
            {"typingTextId", toSql(typingTextId)},
            {"title", toSql(title)},
            {"state", toSql(state)},
            {"attemptCount", toSql(attemptCount)},
            {"bestWpm", toSql(bestWpm)},
            {"bestAccuracy", toSql(bestAccuracy)},
            {"conditions", toSql(encodeStoredJson(conditions))},
            {"passedAt", toSql(passedAt)},
            {"lastAttemptAt", toSql(lastAttemptAt)},
            {"createdAt", toSql(createdAt)},
            {"modifiedAt", toSql(modifiedAt)},
            {"isSynced", toSql(isSynced)}};
}

AlbumRunStep AlbumRunStep::fromRow(const Row& row) {
    AlbumRunStep step;
    step.id = row.get<Uuid>("id");
    step.runId = row.get<Uuid>("runId");
    step.userId = row.get<Uuid>("userId");
    step.sequence = row.get<int64_t>("sequence");
    step.typingTextId = row.get<Uuid>("typingTextId");
    step.title = row.get<std::string>("title");
    step.state = row.enumeration("state", stateFromRaw);
    step.attemptCount = row.get<int64_t>("attemptCount");
    step.bestWpm = row.get<float>("bestWpm");
    step.bestAccuracy = row.get<float>("bestAccuracy");
    // Decoding relies on the `from_json` of `StepConditions`, which throws if one of the three
    // keys is missing instead of filling in 0.
    step.conditions = row.json<StepConditions>("conditions");
    // Both dates are optional, since a step can be stored before its first attempt and before it
    // is passed.
    step.passedAt = row.optional<Date>("passedAt");
    step.lastAttemptAt = row.optional<Date>("lastAttemptAt");
    step.createdAt = row.get<Date>("createdAt");
    step.modifiedAt = row.get<Date>("modifiedAt");
    step.isSynced = row.get<bool>("isSynced");
    return step;
}

} // namespace keystrel
