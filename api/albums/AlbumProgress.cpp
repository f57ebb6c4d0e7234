/*
 * Turns album progress JSON into records, and album attempts into JSON. The progress record goes
 * through the lenient readers, so an unusable member falls back to a default and an unusable step
 * is dropped, while the decoders of a single state or a single step throw instead. Writing is
 * built from small helpers that emit one key and one value, so the order of the calls is the order
 * of the keys. States travel as integers, which codeOf and caseOfCode map from and to the enums.
 */
#include "api/albums/AlbumProgress.h"

#include "api/albums/CodedCase.h"
#include "api/albums/RecordReaders.h"
#include "api/client/ServiceCoding.h"
#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <string>

namespace keystrel {

namespace {

// None when "activeRun" is missing or not an object, or its "status" is there but not an integer.
std::optional<AlbumRunState> runStateMember(const nlohmann::json& progress) {
    const auto* run = presentMember(progress, "activeRun");
    if (run == nullptr || !run->is_object()) {
        return std::nullopt;
    }
    // The key is looked up on its own first because lenientInteger gives none for an absent status
    // and an unreadable one alike. An empty run object therefore reads as active, while a status
    // of "x" reads as no run at all.
    if (presentMember(*run, "status") == nullptr) {
        return AlbumRunState::active;
    }
    const auto status = lenientInteger(*run, "status");
    if (!status) {
        return std::nullopt;
    }
    // An integer outside the codes still counts as a run under way: 2 gives completed, 9 gives
    // active.
    return caseOfCode(allAlbumRunStates, *status).value_or(AlbumRunState::active);
}

// writeText and writeDate are handed to writeIfPresent by name, which compiles only while each has
// a single overload.
void writeText(JsonWriter& writer, const char* key, std::string_view text) {
    writer.key(key);
    writer.string(text);
}

void writeId(JsonWriter& writer, const char* key, const Uuid& id) {
    writeText(writer, key, id.text());
}

void writeDate(JsonWriter& writer, const char* key, Date date) {
    writeText(writer, key, serviceDateText(date));
}

void writeInteger(JsonWriter& writer, const char* key, int64_t value) {
    writer.key(key);
    writer.integer(value);
}

void writeFigure(JsonWriter& writer, const char* key, float value) {
    writer.key(key);
    writer.shortestNumber(value, key);
}

// `write` is one of the helpers above and emits the key itself, so an empty optional leaves
// neither a key nor a null behind.
template <class T, class Write>
void writeIfPresent(JsonWriter& writer, const char* key, const std::optional<T>& value, Write write) {
    if (value) {
        write(writer, key, *value);
    }
}

void writeJson(JsonWriter& writer, const AlbumAttemptUpload::Attempt& attempt) {
    writer.beginObject();
    writeText(writer, "id", attempt.id);
    writeId(writer, "albumRunId", attempt.albumRunId);
    writeId(writer, "stepId", attempt.stepId);
    writeId(writer, "raceId", attempt.raceId);
    writeIfPresent(writer, "deviceId", attempt.deviceId, writeText);
    writeDate(writer, "createdAt", attempt.createdAt);
    // The nested writeJson writes a value without a key, so the key has to go out just before it.
    writer.key("sessionSpeed");
    writeJson(writer, attempt.sessionSpeed);
    writeFigure(writer, "accuracy", attempt.accuracy);
    writer.endObject();
}

void writeJson(JsonWriter& writer, const AlbumAttemptUpload::Step& step) {
    writer.beginObject();
    writeText(writer, "id", step.id);
    writeId(writer, "albumRunId", step.albumRunId);
    writeId(writer, "typingTextId", step.typingTextId);
    writeText(writer, "typingTextTitle", step.typingTextTitle);
    // The record already holds the code as an integer, so it is written as it stands, without a
    // lookup among the enum's cases.
    writeInteger(writer, "state", step.state);
    writeInteger(writer, "attemptsCount", step.attemptsCount);
    writeFigure(writer, "bestWpm", step.bestWpm);
    writeFigure(writer, "bestAccuracy", step.bestAccuracy);
    writeIfPresent(writer, "passedAt", step.passedAt, writeDate);
    writeIfPresent(writer, "lastAttemptAt", step.lastAttemptAt, writeDate);
    writeDate(writer, "createdAt", step.createdAt);
    writer.endObject();
}

void writeJson(JsonWriter& writer, const AlbumAttemptUpload::Run& run) {
    writer.beginObject();
    writeText(writer, "id", run.id);
    writeId(writer, "albumId", run.albumId);
    writeInteger(writer, "albumVersion", run.albumVersion);
    writeInteger(writer, "status", run.status);
    writeDate(writer, "startedAt", run.startedAt);
    writeIfPresent(writer, "endedAt", run.endedAt, writeDate);
    writeIfPresent(writer, "deviceId", run.deviceId, writeText);
    writeDate(writer, "createdAt", run.createdAt);
    writer.endObject();
}

// Reads the integer first and then looks it up in `cases`, so the message can quote the code: for
// run states 3 gives abandoned, while 4 throws "Not a run state: 4".
template <class Enum, std::size_t count>
Enum listedCase(const std::array<Enum, count>& cases, const nlohmann::json& json, std::string_view what) {
    const int64_t code = integerValue(json, what);
    if (const auto value = caseOfCode(cases, code)) {
        return *value;
    }
    throw DecodingError(DecodingError::Kind::dataCorrupted,
                        "Not " + std::string(what) + ": " + std::to_string(code));
}

} // namespace

void writeJson(JsonWriter& writer, AlbumStepState state) {
    writer.integer(codeOf(state));
}

void writeJson(JsonWriter& writer, AlbumRunState state) {
    writer.integer(codeOf(state));
}

AlbumStepState decodeAlbumStepState(const nlohmann::json& json) {
    return listedCase(allAlbumStepStates, json, "a step state");
}

AlbumRunState decodeAlbumRunState(const nlohmann::json& json) {
    return listedCase(allAlbumRunStates, json, "a run state");
}

AlbumProgress::Step AlbumProgress::Step::decode(const nlohmann::json& json) {
    // `read` gives none both for a value that is not an object and for a bad text id. Checking for
    // the object first leaves the id as the only cause of the error thrown below.
    requireObject(json, "an album step's progress");
    if (auto step = read(json)) {
        return *step;
    }
    throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a text id");
}

std::optional<AlbumProgress::Step> AlbumProgress::Step::read(const nlohmann::json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto typingTextId = lenientUuid(json, "typingTextId");
    if (!typingTextId) {
        return std::nullopt;
    }
    Step step;
    step.typingTextId = *typingTextId;
    const auto state = lenientInteger(json, "state");
    // An unreadable state and an unknown code both end as locked: 1 gives ongoing, while 7 or the
    // text "1" gives locked.
    step.state = state ? caseOfCode(allAlbumStepStates, *state).value_or(AlbumStepState::locked)
                       : AlbumStepState::locked;
    step.attemptsCount = lenientInteger(json, "attemptsCount").value_or(0);
    step.bestWpm = lenientFloat(json, "bestWpm").value_or(0);
    step.bestAccuracy = lenientFloat(json, "bestAccuracy").value_or(0);
    return step;
}

AlbumProgress AlbumProgress::decode(const nlohmann::json& json) {
    requireObject(json, "an album's progress");
    AlbumProgress progress;
    progress.runState = runStateMember(json);
    // Only absence is tested here, because readableElements itself gives an empty list for a value
    // that is not an array. It may also throw Cancelled, which passes through to the caller.
    if (const auto* steps = presentMember(json, "stepProgresses")) {
        progress.steps = readableElements(*steps, Step::read);
    }
    return progress;
}

void writeJson(JsonWriter& writer, const AlbumAttemptUpload& upload) {
    writer.beginObject();
    writeId(writer, "albumId", upload.albumId);
    writer.key("stepAttempt");
    writeJson(writer, upload.stepAttempt);
    writer.key("stepProgress");
    writeJson(writer, upload.stepProgress);
    writer.key("albumRun");
    writeJson(writer, upload.albumRun);
    writer.endObject();
}

} // namespace keystrel
