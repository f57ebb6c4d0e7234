#include "data/AppDatabase.h"

#include "core/UserFolders.h"
#include "data/records/LocalUser.h"
#include "data/schema/Migrations.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace keystrel {

namespace {

std::filesystem::path dataFolder() {
    auto folder = userDataFolder();
    if (!folder) {
        throw DatabaseError(
            DatabaseError::Kind::file,
            "Finding the user's data folder failed: neither XDG_DATA_HOME nor HOME names one");
    }
    return *folder;
}

void removeDatabaseFiles(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(file.string() + suffix, ignored);
    }
}

void backUp(const std::filesystem::path& legacyFile, const std::filesystem::path& destination) {
    Connection source = Connection::openFile(legacyFile, Connection::Mode::readOnly);
    Connection target = Connection::openFile(destination, Connection::Mode::readWrite);
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (backup == nullptr) {
        target.fail(sqlite3_errcode(target.handle()), "Importing " + legacyFile.string());
    }
    const int stepCode = sqlite3_backup_step(backup, -1);
    const int finishCode = sqlite3_backup_finish(backup);
    if (stepCode != SQLITE_DONE) {
        throw DatabaseError(DatabaseError::Kind::sqlite,
                            "Importing " + legacyFile.string() + " failed: " + sqlite3_errstr(stepCode),
                            stepCode);
    }
    if (finishCode != SQLITE_OK) {
        target.fail(finishCode, "Importing " + legacyFile.string());
    }
}

// The database holds the user's own texts and runs, so the folder and the files are the user's alone
// whatever the umask: group and others lose every right, the owner keeps the ones it has. SQLite gives the
// WAL and shared-memory files it creates the mode of the database file, so a new database file is made here
// first, empty, which SQLite takes as a new database.
void keepPrivate(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::permissions(path, std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                                 std::filesystem::perm_options::remove, ignored);
}

void keepDatabaseFilesPrivate(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        const std::error_code error(errno, std::generic_category());
        throw DatabaseError(DatabaseError::Kind::file,
                            "Creating the database " + file.string() + " failed: " + error.message());
    }
    ::close(descriptor);
    // Files left by an older version may carry a wider mode; a part that is not there is passed over.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        keepPrivate(file.string() + suffix);
    }
}

} // namespace

std::filesystem::path AppDatabase::folder() {
    return dataFolder() / "Keystrel";
}

std::shared_ptr<AppDatabase> AppDatabase::open(const std::string& name,
                                               const std::optional<std::string>& legacyName) {
    const std::filesystem::path directory = folder();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw DatabaseError(DatabaseError::Kind::file,
                            "Creating the folder " + directory.string() + " failed: " + error.message());
    }
    keepPrivate(directory);
    const std::filesystem::path file = directory / (name + ".sqlite");
    if (legacyName && !std::filesystem::exists(file)) {
        const std::filesystem::path legacyFile = directory / (*legacyName + ".sqlite");
        if (std::filesystem::exists(legacyFile)) {
            importLegacy(legacyFile, file);
        }
    }
    keepDatabaseFilesPrivate(file);
    return std::make_shared<AppDatabase>(DatabaseWriter::openFile(file), systemNow);
}

void AppDatabase::importLegacy(const std::filesystem::path& legacyFile,
                               const std::filesystem::path& destination) {
    const std::filesystem::path partial = destination.string() + ".importing";
    removeDatabaseFiles(partial);
    try {
        backUp(legacyFile, partial);
        std::filesystem::rename(partial, destination);
    } catch (const std::filesystem::filesystem_error& error) {
        removeDatabaseFiles(partial);
        throw DatabaseError(DatabaseError::Kind::file,
                            "Importing " + legacyFile.string() + " failed: " + error.what());
    } catch (...) {
        removeDatabaseFiles(partial);
        throw;
    }
}

std::shared_ptr<AppDatabase> AppDatabase::inMemory(Clock now) {
    return std::make_shared<AppDatabase>(DatabaseWriter::openInMemory(), std::move(now));
}

std::shared_ptr<AppDatabase> AppDatabase::openOrFallBack(const std::string& name) {
    try {
        return open(name);
    } catch (const std::exception& error) {
        auto database = inMemory(systemNow);
        database->temporaryReason_ = error.what();
        return database;
    }
}

AppDatabase::AppDatabase(std::unique_ptr<DatabaseWriter> writer, Clock now)
    : writer_(std::move(writer)), now_(std::move(now)) {
    schemaMigrator().migrate(*writer_);
    const Date createdAt = now_();
    userID_ = writer_->write([createdAt](Connection& db) { return ensureLocalUser(db, createdAt); });
}

Uuid AppDatabase::ensureLocalUser(Connection& db, Date now) {
    if (const auto row = db.row("SELECT id FROM localUser LIMIT 1")) {
        return row->get<Uuid>("id");
    }
    LocalUser user = LocalUser::fresh(Uuid::random(), now);
    insertRecord(db, user);
    return user.id;
}

} // namespace keystrel
