/*
 * Keeps runs in a JSON file beside the database until they can be stored in it. keep() and
 * forget() read the whole list, change it and write it back under one mutex, and storeInto() moves
 * the runs into the database one at a time. read() and write() take no lock themselves, so their
 * callers must hold it. runJson() and runOf() are a pair: a key or form changed in one must change
 * in the other.
 */
#include "data/unsaved/UnsavedRuns.h"

#include "data/AppDatabase.h"
#include "data/db/StorageFault.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace keystrel {

namespace {

using nlohmann::json;

// Names the file in the decoding errors raised here, and is passed to the JSON helpers too.
constexpr const char* what = "The file of unsaved runs";

// Two lowercase digits for each byte, the high half first: the byte 175 is 10 * 16 + 15 and
// becomes "af". An empty blob gives an empty text.
std::string hexText(const Blob& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

// Reverses hexText(). An odd length cannot be whole bytes and is refused; digits that std::stoi
// cannot read throw a standard exception, which read() turns into a decoding error.
Blob hexBytes(const std::string& text) {
    if (text.size() % 2 != 0) {
        throw DatabaseError(DatabaseError::Kind::decoding, std::string(what) + " holds a malformed value");
    }
    Blob bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// A record as the columns it is stored in; a blob is {"blob": hex}.
json columnsJson(const std::vector<ColumnValue>& columns) {
    // Starts as an object, since a default json value is null and an empty column list would be
    // written as null.
    json object = json::object();
    for (const ColumnValue& column : columns) {
        json& value = object[column.name];
        std::visit(
            [&value](const auto& stored) {
                using T = std::decay_t<decltype(stored)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    value = nullptr;
                } else if constexpr (std::is_same_v<T, Blob>) {
                    // JSON has no byte type. The wrapping object lets columnsRow() tell a blob
                    // from a text column that happens to hold hex digits.
                    value = json{{"blob", hexText(stored)}};
                } else {
                    value = stored;
                }
            },
            column.value);
    }
    return object;
}

// Reverses columnsJson(), choosing each column's SQL type from the JSON type of its value.
// nlohmann::json goes through an object by sorted key, so the columns come back in name order, not
// table order. Names and values are added in step, so the same position in both lists is the same
// column.
Row columnsRow(const json& object) {
    auto names = std::make_shared<std::vector<std::string>>();
    std::vector<SqlValue> values;
    for (const auto& [name, value] : object.items()) {
        names->push_back(name);
        if (value.is_null()) {
            values.emplace_back(std::monostate{});
        } else if (value.is_object()) {
            values.emplace_back(hexBytes(value.at("blob").get<std::string>()));
        } else if (value.is_string()) {
            values.emplace_back(value.get<std::string>());
        } else if (value.is_number_integer() || value.is_boolean()) {
            values.emplace_back(value.get<int64_t>());
        } else {
            values.emplace_back(value.get<double>());
        }
    }
    return Row(std::move(names), std::move(values));
}

json optionalUuid(const std::optional<Uuid>& id) {
    return id ? json(id->text()) : json(nullptr);
}

// A value that is not a string throws a JSON exception instead, which read() also reports as a
// decoding error.
Uuid uuidOf(const json& value) {
    const auto id = Uuid::parse(value.get<std::string>());
    if (!id) {
        throw DatabaseError(DatabaseError::Kind::decoding, std::string(what) + " holds a malformed id");
    }
    return *id;
}

Date dateOf(const json& value) {
    const auto date = parseDateText(value.get<std::string>());
    if (!date) {
        throw DatabaseError(DatabaseError::Kind::decoding, std::string(what) + " holds a malformed date");
    }
    return *date;
}

// The race id must be set, as it is read without a check; keep() refuses a recording without one.
json runJson(const RaceRecording& run) {
    const SessionResult& result = run.result;
    return json{{"raceId", run.raceID->text()},
                {"text", columnsJson(run.text.columnValues())},
                {"startedAt", dateText(run.startedAt)},
                {"finishedAt", dateText(run.finishedAt)},
                {"isRanked", run.isRanked},
                {"position", run.position},
                {"albumStepId", optionalUuid(run.albumStepID)},
                {"roundTiming", run.roundTiming ? json(*run.roundTiming) : json(nullptr)},
                {"result",
                 {{"isFullyCompleted", result.isFullyCompleted},
                  {"isTimeOver", result.isTimeOver},
                  {"typedCharactersCount", result.typedCharactersCount},
                  {"typedWordsCount", result.typedWordsCount},
                  {"wpm", floatJson(result.wpm)},
                  {"cpm", floatJson(result.cpm)},
                  {"accuracy", floatJson(result.accuracy)},
                  {"totalTimeTicks", result.totalTime.ticks},
                  {"errors", jsonArrayText(result.errors)},
                  {"operations", jsonArrayText(result.operations)},
                  {"wordsSpeed", jsonArrayText(result.wordsSpeed)}}}};
}

// at() throws on an absent key, so each key must be present, and an optional value is stored as
// null rather than left out. The recording is first built with empty places for the result and the
// optional parts, which the lines below fill. The three lists are JSON texts inside the JSON, so
// each is decoded a second time.
RaceRecording runOf(const json& object) {
    RaceRecording run{TypingText::fromRow(columnsRow(object.at("text"))),
                      {},
                      std::nullopt,
                      dateOf(object.at("startedAt")),
                      dateOf(object.at("finishedAt")),
                      object.at("isRanked").get<bool>(),
                      std::nullopt,
                      uuidOf(object.at("raceId"))};
    run.position = object.at("position").get<int64_t>();
    if (const json& step = object.at("albumStepId"); !step.is_null()) {
        run.albumStepID = uuidOf(step);
    }
    if (const json& timing = object.at("roundTiming"); !timing.is_null()) {
        run.roundTiming = timing.get<RoundTiming>();
    }
    const json& result = object.at("result");
    run.result.isFullyCompleted = result.at("isFullyCompleted").get<bool>();
    run.result.isTimeOver = result.at("isTimeOver").get<bool>();
    run.result.typedCharactersCount = result.at("typedCharactersCount").get<int64_t>();
    run.result.typedWordsCount = result.at("typedWordsCount").get<int64_t>();
    run.result.wpm = result.at("wpm").get<float>();
    run.result.cpm = result.at("cpm").get<float>();
    run.result.accuracy = result.at("accuracy").get<float>();
    run.result.totalTime = TimeSpan{result.at("totalTimeTicks").get<int64_t>()};
    run.result.errors = decodeStoredJson<std::vector<Mistake>>(result.at("errors").get<std::string>(), what);
    run.result.operations =
        decodeStoredJson<std::vector<TypingOperation>>(result.at("operations").get<std::string>(), what);
    run.result.wordsSpeed =
        decodeStoredJson<std::vector<WordSpeed>>(result.at("wordsSpeed").get<std::string>(), what);
    return run;
}

// Call this straight after the system call that failed, as a later call may change errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool isStored(const AppDatabase& database, const Uuid& raceID) {
    return database.read([&](Connection& db) {
        return db.row("SELECT 1 AS found FROM typingRace WHERE id = ?", raceID).has_value();
    });
}

} // namespace

// The name "main" gives "main-unsaved-runs.json" in the database folder.
std::filesystem::path UnsavedRuns::fileFor(const std::string& name) {
    return AppDatabase::folder() / (name + "-unsaved-runs.json");
}

// Adds the run at the end of the list, in place of an entry with the same race id, so keeping a
// run twice leaves one copy with the newer content.
void UnsavedRuns::keep(const RaceRecording& recording) const {
    if (!recording.raceID) {
        throw std::invalid_argument("A run is kept only with the race id it is stored under");
    }
    const std::scoped_lock lock(mutex_);
    std::vector<RaceRecording> kept = read();
    std::erase_if(kept, [&](const RaceRecording& run) { return run.raceID == recording.raceID; });
    kept.push_back(recording);
    write(kept);
}

void UnsavedRuns::forget(const Uuid& raceID) const {
    const std::scoped_lock lock(mutex_);
    std::vector<RaceRecording> kept = read();
    const auto before = kept.size();
    std::erase_if(kept, [&](const RaceRecording& run) { return run.raceID == raceID; });
    // An unknown id leaves the file untouched. Forgetting the last run passes an empty list to
    // write(), which removes the file.
    if (kept.size() != before) {
        write(kept);
    }
}

std::vector<RaceRecording> UnsavedRuns::runs() const {
    const std::scoped_lock lock(mutex_);
    return read();
}

std::vector<RaceRecording> UnsavedRuns::read() const {
    std::ifstream input(file_, std::ios::binary);
    if (!input) {
        std::error_code error;
        // Only a file that is known to be absent counts as an empty list. If one that exists but
        // cannot be opened counted as empty too, the next keep() would replace its runs with a
        // single one.
        if (!std::filesystem::exists(file_, error) && !error) {
            return {};
        }
        throw fileError("Reading " + file_.string(), error ? error : lastError());
    }
    const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    const json document = parseStoredJson(text, what);
    std::vector<RaceRecording> kept;
    try {
        for (const json& run : document.at("runs")) {
            kept.push_back(runOf(run));
        }
    } catch (const DatabaseError&) {
        // Passed on as it is, so that the message about a malformed id or date is not wrapped in
        // the general one below.
        throw;
    } catch (const std::exception& error) {
        throw DatabaseError(DatabaseError::Kind::decoding,
                            std::string(what) + " holds JSON of the wrong shape: " + error.what());
    }
    return kept;
}

// Returns how many runs this call added. With three runs kept and one of them already in the
// database, the result is 2 and all three leave the file. An exception ends the loop, and the run
// it struck stays in the file with those after it. The loop goes over a copy, so forget() can
// rewrite the file meanwhile.
int64_t UnsavedRuns::storeInto(const AppDatabase& database) const {
    int64_t stored = 0;
    for (const RaceRecording& run : runs()) {
        // A run can be in both places if an earlier pass ended between saveRace() and forget(). It
        // is then only forgotten, not saved or counted again.
        if (!isStored(database, *run.raceID)) {
            // Its text was stored when it was picked, unless the database was another one then.
            static_cast<void>(database.storeTextIfMissing(run.text));
            static_cast<void>(database.saveRace(run));
            ++stored;
        }
        // Comes after the save, so that at each moment the run is in the file, the database or
        // both.
        forget(*run.raceID);
    }
    return stored;
}

void UnsavedRuns::write(const std::vector<RaceRecording>& runs) const {
    // No runs means no file, which read() takes as an empty list. std::filesystem::remove()
    // reports no error when the file is already gone.
    if (runs.empty()) {
        std::error_code error;
        std::filesystem::remove(file_, error);
        if (error) {
            throw fileError("Removing " + file_.string(), error);
        }
        return;
    }
    json list = json::array();
    for (const RaceRecording& run : runs) {
        list.push_back(runJson(run));
    }
    const std::string text = storedJson(json{{"runs", std::move(list)}});
    const std::filesystem::path partial = file_.string() + ".partial";
    // The list is written beside the real file, which stays whole until the rename. O_TRUNC clears
    // what an interrupted write left, and 0600 lets only the owner read and write a newly created
    // file.
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw fileError("Keeping the run in " + partial.string(), lastError());
    }
    // Ends in a throw each time, so the code after a call to it does not run. The error is taken
    // before the call, since close and unlink may change errno.
    const auto fail = [&](const std::error_code& error) {
        ::close(descriptor);
        ::unlink(partial.c_str());
        throw fileError("Keeping the run in " + partial.string(), error);
    };
    // One write may take only part of the text. If 4096 of 10000 bytes go out, the next round
    // starts at 4096 with 5904 left.
    for (size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0) {
            // A signal came before any byte was written, so the same part is tried again.
            if (errno == EINTR) {
                continue;
            }
            fail(lastError());
        }
        written += static_cast<size_t>(count);
    }
    // On the disk before it takes the place of the last list, so that a power cut leaves one of the two.
    if (::fsync(descriptor) != 0) {
        fail(lastError());
    }
    ::close(descriptor);
    // Both paths are in one folder, so the rename replaces the old list in a single step and a
    // reader finds either the old one or the new one.
    if (::rename(partial.c_str(), file_.c_str()) != 0) {
        const std::error_code error = lastError();
        ::unlink(partial.c_str());
        throw fileError("Keeping the run in " + file_.string(), error);
    }
}

} // namespace keystrel
