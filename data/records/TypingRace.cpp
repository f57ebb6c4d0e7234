/*
 * Converts a typing run to the column values of its row and back. The two directions meet only in
 * the column names: columnValues pairs each name with a field and fromRow looks the same names up
 * again, so a field added to one side needs its counterpart on the other. Structured fields travel
 * as JSON text through the optionalJson helpers. The status is written as it stands but checked on
 * the way back by raceStatusFromRaw.
 */
#include "data/records/TypingRace.h"

#include "core/JsonWriter.h"
#include "data/db/Enumeration.h"

namespace keystrel {

namespace {

// A missing timing becomes a default SqlValue instead of JSON text, which keeps "no timing" apart
// from a timing that was encoded.
SqlValue optionalJson(const std::optional<RoundTiming>& value) {
    return value ? toSql(encodeStoredJson(*value)) : SqlValue{};
}

// The keystroke lists are most of a run's row, so they are written as text directly rather than through a
// JSON value tree.
template <class T> SqlValue optionalJson(const std::optional<std::vector<T>>& values) {
    // An empty list is still a value and is written as JSON text; only an absent one gives the
    // default SqlValue.
    return values ? toSql(jsonArrayText(*values)) : SqlValue{};
}

} // namespace

// The second template argument is the last case of the enum, so a case added after timedOut has to
// replace it here.
std::optional<RaceStatus> raceStatusFromRaw(int64_t raw) {
    return enumFromRaw<RaceStatus, RaceStatus::timedOut>(raw);
}

std::vector<ColumnValue> TypingRace::columnValues() const {
    return {{"id", toSql(id)},
            {"typingTextId", toSql(typingTextId)},
            {"userId", toSql(userId)},
            {"languageCode", toSql(languageCode)},
            {"isOffline", toSql(isOffline)},
            {"status", toSql(status)},
            {"textTitle", toSql(textTitle)},
            {"textContent", toSql(textContent)},
            {"textCharactersCount", toSql(textCharactersCount)},
            {"textTotalWords", toSql(textTotalWords)},
            {"createdAt", toSql(createdAt)},
            {"startedAt", toSql(startedAt)},
            {"finishedAt", toSql(finishedAt)},
            {"wpm", toSql(wpm)},
            {"cpm", toSql(cpm)},
            {"maxWpm", toSql(maxWpm)},
            {"maxCpm", toSql(maxCpm)},
            {"minWpm", toSql(minWpm)},
            {"minCpm", toSql(minCpm)},
            {"accuracy", toSql(accuracy)},
            {"totalTimeTicks", toSql(totalTimeTicks)},
            {"roundTiming", optionalJson(roundTiming)},
            {"wordsSpeed", optionalJson(wordsSpeed)},
            {"operations", optionalJson(operations)},
            {"mistakes", optionalJson(mistakes)},
            {"position", toSql(position)},
            {"signature", toSql(signature)},
            {"isSynced", toSql(isSynced)},
            {"syncDate", toSql(syncDate)},
            {"isStatsProcessed", toSql(isStatsProcessed)}};
}

// Starts from a default run and overwrites every field. Columns read with get must hold a value,
// while those read with optional or optionalJson may be without one, matching the field types.
TypingRace TypingRace::fromRow(const Row& row) {
    TypingRace race;
    race.id = row.get<Uuid>("id");
    race.typingTextId = row.get<Uuid>("typingTextId");
    race.userId = row.get<Uuid>("userId");
    race.languageCode = row.get<std::string>("languageCode");
    race.isOffline = row.get<bool>("isOffline");
    // The stored number passes through raceStatusFromRaw rather than a plain cast, so a number
    // outside the enum cannot silently become a status.
    race.status = row.enumeration("status", raceStatusFromRaw);
    race.textTitle = row.get<std::string>("textTitle");
    race.textContent = row.get<std::string>("textContent");
    race.textCharactersCount = row.get<int64_t>("textCharactersCount");
    race.textTotalWords = row.get<int64_t>("textTotalWords");
    race.createdAt = row.get<Date>("createdAt");
    race.startedAt = row.optional<Date>("startedAt");
    race.finishedAt = row.optional<Date>("finishedAt");
    race.wpm = row.optional<float>("wpm");
    race.cpm = row.optional<float>("cpm");
    race.maxWpm = row.optional<float>("maxWpm");
    race.maxCpm = row.optional<float>("maxCpm");
    race.minWpm = row.optional<float>("minWpm");
    race.minCpm = row.optional<float>("minCpm");
    race.accuracy = row.optional<float>("accuracy");
    race.totalTimeTicks = row.optional<int64_t>("totalTimeTicks");
    // The element types named in these four reads must stay in step with what optionalJson wrote
    // for the same columns.
    race.roundTiming = row.optionalJson<RoundTiming>("roundTiming");
    race.wordsSpeed = row.optionalJson<std::vector<WordSpeed>>("wordsSpeed");
    race.operations = row.optionalJson<std::vector<TypingOperation>>("operations");
    race.mistakes = row.optionalJson<std::vector<Mistake>>("mistakes");
    race.position = row.optional<int64_t>("position");
    race.signature = row.get<std::string>("signature");
    race.isSynced = row.get<bool>("isSynced");
    race.syncDate = row.optional<Date>("syncDate");
    race.isStatsProcessed = row.get<bool>("isStatsProcessed");
    return race;
}

} // namespace keystrel
