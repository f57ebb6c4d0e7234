#pragma once

#include "data/queries/RaceRecording.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace keystrel {

class AppDatabase;

// Finished runs that the database could not store, kept in a file of their own beside it until a later
// start stores them. The file is the user's alone (0600) and is only ever replaced whole: the new list is
// written beside it and renamed into place, so that a crash leaves the last complete list. Each run is kept
// with the race id it is stored under, so that it is stored once however often that is tried. Safe to use
// from any thread: the save's lane keeps runs while the main thread may keep one at quit.
class UnsavedRuns {
public:
    explicit UnsavedRuns(std::filesystem::path file) : file_(std::move(file)) {}

    // "<name>-unsaved-runs.json" in the database's folder.
    [[nodiscard]] static std::filesystem::path fileFor(const std::string& name);

    // Adds a run that names its race id, or replaces the one kept with that id. Throws DatabaseError (file)
    // with the cause in SQLite's terms (no space, no permission) when the file cannot be written, and
    // std::invalid_argument for a run without a race id.
    void keep(const RaceRecording& recording) const;
    // Removes the run with that race id; without runs left the file goes. Throws as `keep` does.
    void forget(const Uuid& raceID) const;
    // The kept runs in the order they were kept; none without a file. Throws DatabaseError for a file that
    // cannot be read or does not decode.
    [[nodiscard]] std::vector<RaceRecording> runs() const;
    // Stores each kept run in `database`, in the order they were kept, and forgets it; a run whose race is
    // stored already is forgotten without being stored again. Returns how many were stored. The first
    // failure is thrown, and the runs not stored yet stay kept.
    int64_t storeInto(const AppDatabase& database) const;

    [[nodiscard]] const std::filesystem::path& file() const noexcept { return file_; }

private:
    [[nodiscard]] std::vector<RaceRecording> read() const;
    void write(const std::vector<RaceRecording>& runs) const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
};

} // namespace keystrel
