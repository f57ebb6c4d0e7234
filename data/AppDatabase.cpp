#include "data/AppDatabase.h"

#include "core/PrivateFolders.h"
#include "core/UserFolders.h"
#include "data/db/StorageFault.h"
#include "data/records/LocalUser.h"
#include "data/schema/Migrations.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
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

void copyDatabase(sqlite3* source, Connection& target, const std::string& doing) {
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", source, "main");
    if (backup == nullptr) {
        target.fail(sqlite3_errcode(target.handle()), doing);
    }
    const int stepCode = sqlite3_backup_step(backup, -1);
    const int finishCode = sqlite3_backup_finish(backup);
    if (stepCode != SQLITE_DONE) {
        throw DatabaseError(DatabaseError::Kind::sqlite, doing + " failed: " + sqlite3_errstr(stepCode),
                            stepCode);
    }
    if (finishCode != SQLITE_OK) {
        target.fail(finishCode, doing);
    }
}

void backUp(const std::filesystem::path& legacyFile, const std::filesystem::path& destination) {
    Connection source = Connection::openFile(legacyFile, Connection::Mode::readOnly);
    Connection target = Connection::openFile(destination, Connection::Mode::readWrite);
    copyDatabase(source.handle(), target, "Importing " + legacyFile.string());
}

struct SqliteCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

// A file in write-ahead-log mode can be read only where its folder takes the shared-memory file; in a
// folder that cannot be written it is read as it stands on disk, without the log's last changes.
SqliteHandle openForReading(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char digits[] = "0123456789ABCDEF";
            uri += '%';
            uri += digits[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += digits[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    for (const char* options : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* raw = nullptr;
        const int code =
            sqlite3_open_v2((uri + options).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        SqliteHandle db(raw);
        if (code == SQLITE_OK && sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_master", nullptr,
                                              nullptr, nullptr) == SQLITE_OK) {
            return db;
        }
    }
    throw DatabaseError(DatabaseError::Kind::file, "Reading " + file.string() + " failed");
}

// The one integer that a statement without arguments reads, or none.
std::optional<int64_t> readInteger(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return std::nullopt;
    }
    std::optional<int64_t> value;
    if (sqlite3_step(raw) == SQLITE_ROW) {
        value = sqlite3_column_int64(raw, 0);
    }
    sqlite3_finalize(raw);
    return value;
}

std::vector<std::string> appliedMigrations(sqlite3* db) {
    std::vector<std::string> applied;
    sqlite3_stmt* raw = nullptr;
    const std::string sql = std::string("SELECT identifier FROM ") + Migrator::bookkeepingTable;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) == SQLITE_OK) {
        while (sqlite3_step(raw) == SQLITE_ROW) {
            applied.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
        }
    }
    sqlite3_finalize(raw);
    return applied;
}

// What a temporary database can show of a file that can be read but not written: its content copied into
// memory only when that takes no update of this version and fits in memory. Updating a copy in memory, or
// copying a long history, would take memory in proportion to the file, gigabytes for a long history.
std::pair<std::unique_ptr<DatabaseWriter>, AppDatabase::EarlierRuns>
earlierContent(const std::filesystem::path& file) {
    const SqliteHandle source = openForReading(file);
    if (schemaMigrator().hasPending(appliedMigrations(source.get()))) {
        return {nullptr, AppDatabase::EarlierRuns::awaitingUpdate};
    }
    const auto pages = readInteger(source.get(), "PRAGMA page_count");
    const auto pageSize = readInteger(source.get(), "PRAGMA page_size");
    if (!pages || !pageSize || *pages * *pageSize > AppDatabase::copyBudgetBytes) {
        return {nullptr, AppDatabase::EarlierRuns::tooMany};
    }
    auto writer = DatabaseWriter::openInMemory();
    writer->withWriterConnection(
        [&](Connection& target) { copyDatabase(source.get(), target, "Copying " + file.string()); });
    return {std::move(writer), AppDatabase::EarlierRuns::shown};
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

[[noreturn]] void failPreparing(const std::string& what, const std::error_code& error) {
    throw fileError("Creating " + what, error);
}

void keepDatabaseFilesPrivate(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        failPreparing("the database " + file.string(), std::error_code(errno, std::generic_category()));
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
    createPrivateFolders(directory, error);
    if (error) {
        failPreparing("the folder " + directory.string(), error);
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
    auto database = std::make_shared<AppDatabase>(DatabaseWriter::openFile(file), systemNow);
    database->proveWritable();
    return database;
}

void AppDatabase::proveWritable() const {
    writer_->write([](Connection& db) {
        const auto version = db.row("PRAGMA user_version");
        db.execute("PRAGMA user_version = " +
                   std::to_string(version ? version->get<int64_t>("user_version") : 0));
    });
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
    std::filesystem::path file;
    try {
        file = folder() / (name + ".sqlite");
        return open(name);
    } catch (const std::exception& error) {
        const StorageFault fault = storageFault(std::current_exception());
        const Date openedAt = systemNow();
        std::shared_ptr<AppDatabase> database;
        EarlierRuns earlier = EarlierRuns::none;
        std::error_code ignored;
        if (fault != StorageFault::newerDatabase && !file.empty() && std::filesystem::exists(file, ignored)) {
            try {
                auto [copy, what] = earlierContent(file);
                earlier = what;
                if (copy) {
                    database = std::make_shared<AppDatabase>(std::move(copy), systemNow);
                }
            } catch (const std::exception&) {
                // An unreadable file leaves an empty database, as when there was none.
                database.reset();
                earlier = EarlierRuns::none;
            }
        }
        if (!database) {
            database = inMemory(systemNow);
        }
        database->earlierRuns_ = earlier;
        database->temporaryReason_ = error.what();
        database->temporaryFault_ = fault;
        database->file_ = file;
        database->inMemorySince_ = openedAt;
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
