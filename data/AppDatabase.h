#pragma once

#include "data/db/DatabaseWriter.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace keystrel {

// The one handle through which the application reaches its local database. Every query is a synchronous
// method that runs one read or one write transaction; a write reads the clock once, before it starts.
// Immutable after construction and safe to use from any thread.
class AppDatabase {
public:
    // Opens or creates "<name>.sqlite" in the folder "Keystrel" under the user's data folder
    // ($XDG_DATA_HOME, default ~/.local/share). When that file does not exist yet and "<legacyName>.sqlite"
    // does, the legacy content is imported first. Throws DatabaseError.
    static std::shared_ptr<AppDatabase> open(const std::string& name,
                                             const std::optional<std::string>& legacyName = std::nullopt);

    // A fresh, migrated in-memory database with its own local user.
    static std::shared_ptr<AppDatabase> inMemory(Clock now);

    // The start-up path: the file database, or, when it cannot be opened, an in-memory database that
    // says so through `temporaryReason` so the app can tell the user that nothing will be kept.
    // Throws only when the in-memory database cannot be built either.
    static std::shared_ptr<AppDatabase> openOrFallBack(const std::string& name);

    // Runs the missing migrations on `writer` and ensures the local user.
    AppDatabase(std::unique_ptr<DatabaseWriter> writer, Clock now);

    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    [[nodiscard]] const Uuid& userID() const noexcept { return userID_; }
    [[nodiscard]] Date now() const { return now_(); }
    [[nodiscard]] DatabaseWriter& writer() const noexcept { return *writer_; }

    // Present when this database stands in for a file that could not be opened: why it could not.
    [[nodiscard]] const std::optional<std::string>& temporaryReason() const noexcept {
        return temporaryReason_;
    }
    [[nodiscard]] bool isTemporary() const noexcept { return temporaryReason_.has_value(); }

    // The folder that holds the database files: "Keystrel" under the user's data folder.
    [[nodiscard]] static std::filesystem::path folder();

    // Copies the whole content of `legacyFile` into a new file at `destination` through SQLite's online
    // backup. The copy is made beside it and renamed into place only once complete, so a failed import
    // leaves no file behind and is tried again at the next opening.
    static void importLegacy(const std::filesystem::path& legacyFile,
                             const std::filesystem::path& destination);

private:
    [[nodiscard]] static Uuid ensureLocalUser(Connection& db, Date now);

    std::unique_ptr<DatabaseWriter> writer_;
    Clock now_;
    Uuid userID_;
    std::optional<std::string> temporaryReason_;
};

} // namespace keystrel
