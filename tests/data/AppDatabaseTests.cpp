/*
 * Checks how the application's database file is opened, imported, protected and replaced by one in
 * memory when it cannot be used, and how its writer handles threads. Opening creates or migrates
 * the file and makes sure that it has a local user, whose id then identifies the data across
 * openings. The fallback leaves the file alone and says why it was needed. Tests with files use a
 * folder object, and inner blocks close one database before the next opening. The concurrency
 * tests rely on reads and writes using separate connections.
 */
#include "DataFolder.h"
#include "data/AppDatabase.h"
#include "data/records/LocalUser.h"
#include "data/schema/Migrations.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

namespace keystrel {
namespace {

// Used as the clock and as a creation date, so that records made from it can be compared exactly.
const Date fixedDay{std::chrono::sys_days{std::chrono::year{2024} / 3 / 2}};

int64_t count(AppDatabase& database, const std::string& table) {
    // A table name cannot be bound as an SQL parameter, so it is joined into the text; the callers
    // here pass literals.
    return database.writer().read(
        [&](Connection& db) { return db.row("SELECT COUNT(*) AS n FROM " + table)->get<int64_t>("n"); });
}

std::vector<std::string> appliedMigrations(AppDatabase& database) {
    return database.writer().read([](Connection& db) { return Migrator::appliedIdentifiers(db); });
}

TEST(AppDatabaseOpening, CreatesTheFileOnceAndKeepsTheUserAcrossOpenings) {
    DataFolder folder;
    Uuid firstUser;
    {
        const auto database = AppDatabase::open("keystrel");
        EXPECT_TRUE(std::filesystem::exists(folder.file("keystrel")));
        EXPECT_EQ(count(*database, "localUser"), 1);
        EXPECT_EQ(appliedMigrations(*database).size(), schemaMigrationCount);
        EXPECT_FALSE(database->isTemporary());
        firstUser = database->userID();
        const auto mode = database->writer().read(
            [](Connection& db) { return db.row("PRAGMA journal_mode")->get<std::string>("journal_mode"); });
        // In write-ahead logging, readers go on while a write is open, which the concurrency tests
        // below depend on.
        EXPECT_EQ(mode, "wal");
    }
    const auto again = AppDatabase::open("keystrel");
    EXPECT_EQ(again->userID(), firstUser);
    EXPECT_EQ(count(*again, "localUser"), 1);
}

std::filesystem::perms modeOf(const std::filesystem::path& path) {
    // The mask keeps the set-user, set-group and sticky bits too, so one of these appearing
    // unexpectedly also fails the comparison.
    return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

TEST(AppDatabaseOpening, KeepsTheFolderAndEveryFileOfTheDatabaseToTheUserWhateverTheUmask) {
    DataFolder folder;
    // With this mask, files would normally get 0644 and folders 0755, so the narrower modes below
    // must come from the opening itself. The mask belongs to the whole process, and the call
    // returns the earlier one so that it can be put back.
    const mode_t umask = ::umask(022);
    {
        const auto database = AppDatabase::open("keystrel");
        // A write makes SQLite create the -wal and -shm files. They are checked while the database
        // is open, because SQLite normally removes them when the last connection closes.
        database->writer().write([](Connection& db) { db.execute("CREATE TABLE probe (x)"); });
        EXPECT_EQ(modeOf(folder.keystrel()), std::filesystem::perms(0700));
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const std::filesystem::path file = folder.file("keystrel").string() + suffix;
            ASSERT_TRUE(std::filesystem::exists(file)) << suffix;
            EXPECT_EQ(modeOf(file), std::filesystem::perms(0600)) << suffix;
        }
    }
    // A database left by an older version with the umask's modes is narrowed at the next opening.
    std::filesystem::permissions(folder.keystrel(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder.file("keystrel"), std::filesystem::perms(0644));
    {
        const auto database = AppDatabase::open("keystrel");
        EXPECT_EQ(modeOf(folder.keystrel()), std::filesystem::perms(0700));
        EXPECT_EQ(modeOf(folder.file("keystrel")), std::filesystem::perms(0600));
    }
    ::umask(umask);
}

TEST(AppDatabaseOpening, TheLocalUserStartsEmptyAtTheClock) {
    const auto database = AppDatabase::inMemory([] { return fixedDay; });
    const auto user = database->writer().read(
        [&](Connection& db) { return fetchRecord<LocalUser>(db, database->userID()); });
    // The user's dates come from the clock passed in, so the whole record can be compared.
    EXPECT_EQ(user, LocalUser::fresh(database->userID(), fixedDay));
    const auto other = AppDatabase::inMemory(systemNow);
    EXPECT_NE(other->userID(), database->userID());
    EXPECT_TRUE(database->writer().isInMemory());
    // Being in memory and being temporary are different things: the second marks a database that
    // replaced an unusable file, not one asked for in memory.
    EXPECT_FALSE(database->isTemporary());
}

TEST(AppDatabaseOpening, ImportsALegacyFileOnlyIntoAMissingFile) {
    DataFolder folder;
    Uuid legacyUser;
    {
        // A legacy file at "v2" with one text of its own.
        std::filesystem::create_directories(folder.keystrel());
        auto writer = DatabaseWriter::openFile(folder.file("old"));
        // Only the first two migrations are applied, so the import has to run the remaining ones
        // on its copy.
        schemaMigrator(2).migrate(*writer);
        legacyUser = Uuid::random();
        writer->write([&](Connection& db) {
            insertRecord(db, LocalUser::fresh(legacyUser, fixedDay));
            db.run("INSERT INTO typingText (id, title, author, text, languageCode, sectors, importantWords, "
                   "allowedTimeInSeconds, totalWords, charactersCount, createdAt) VALUES (?, 't', '', 'a', "
                   "'en', "
                   "'[]', '[]', 60, 1, 1, ?)",
                   Uuid::random(), fixedDay);
        });
    }
    // The size is compared after the import to see that the migrations ran on the copy and not on
    // the legacy file.
    const auto legacyBytes = std::filesystem::file_size(folder.file("old"));
    {
        const auto imported = AppDatabase::open("keystrel", "old");
        EXPECT_EQ(imported->userID(), legacyUser);
        EXPECT_EQ(count(*imported, "typingText"), 1);
        EXPECT_EQ(appliedMigrations(*imported).size(), schemaMigrationCount);
        // The copy is prepared under this name, and none may be left once the import is done.
        EXPECT_FALSE(std::filesystem::exists(folder.keystrel() / "keystrel.sqlite.importing"));
    }
    EXPECT_EQ(std::filesystem::file_size(folder.file("old")), legacyBytes);
    {
        // The file exists now, so the legacy file is not looked at again.
        auto writer = DatabaseWriter::openFile(folder.file("old"));
        writer->write([](Connection& db) { db.execute("DELETE FROM typingText"); });
    }
    // The text was deleted from the legacy file only, so a count of one shows that the data comes
    // from the imported file.
    EXPECT_EQ(count(*AppDatabase::open("keystrel", "old"), "typingText"), 1);
}

TEST(AppDatabaseOpening, AMissingLegacyFileGivesAFreshDatabase) {
    DataFolder folder;
    const auto database = AppDatabase::open("keystrel", "absent");
    EXPECT_EQ(count(*database, "localUser"), 1);
    EXPECT_EQ(count(*database, "typingText"), 0);
}

TEST(AppDatabaseOpening, AFailedImportLeavesNoFileAndIsTriedAgain) {
    DataFolder folder;
    std::filesystem::create_directories(folder.keystrel());
    std::ofstream(folder.file("old"))
        << "this is not a database, only text long enough to have a header......";
    // The content lacks SQLite's file header, so the import fails with a database error.
    EXPECT_THROW(AppDatabase::open("keystrel", "old"), DatabaseError);
    // The main file must not exist after a failure: its absence is what makes the next opening try
    // the import again. An empty file left here would hide the legacy data for good.
    EXPECT_FALSE(std::filesystem::exists(folder.file("keystrel")));
    EXPECT_FALSE(std::filesystem::exists(folder.keystrel() / "keystrel.sqlite.importing"));

    std::filesystem::remove(folder.file("old"));
    Uuid legacyUser = Uuid::random();
    {
        auto writer = DatabaseWriter::openFile(folder.file("old"));
        schemaMigrator().migrate(*writer);
        writer->write([&](Connection& db) { insertRecord(db, LocalUser::fresh(legacyUser, fixedDay)); });
    }
    // The legacy file is now valid, and its user id proves that the second opening imported it
    // instead of starting fresh.
    EXPECT_EQ(AppDatabase::open("keystrel", "old")->userID(), legacyUser);
}

TEST(AppDatabaseOpening, AnUnusableFileFallsBackToATemporaryDatabaseAndStaysUntouched) {
    DataFolder folder;
    std::filesystem::create_directories(folder.keystrel());
    const std::string garbage(4096, 'x');
    std::ofstream(folder.file("keystrel")) << garbage;
    // The plain opening reports the failure to its caller; only the other function replaces the
    // file with a database in memory.
    EXPECT_THROW(AppDatabase::open("keystrel"), DatabaseError);

    const auto database = AppDatabase::openOrFallBack("keystrel");
    ASSERT_TRUE(database->isTemporary());
    EXPECT_FALSE(database->temporaryReason()->empty());
    EXPECT_TRUE(database->writer().isInMemory());
    EXPECT_EQ(count(*database, "localUser"), 1);
    std::ifstream file(folder.file("keystrel"));
    // The bytes are compared in full, since the user's file must stay as it is even when nothing
    // can read it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), garbage);
}

TEST(AppDatabaseOpening, AFileThatTakesNoWriteFallsBackWithItsEarlierContentAndIsLeftAsItIs) {
    DataFolder folder;
    Uuid user;
    {
        const auto database = AppDatabase::open("keystrel");
        user = database->userID();
    }
    // Another program holds the file's write lock for longer than a write waits.
    Connection other = Connection::openFile(folder.file("keystrel"), Connection::Mode::readWrite);
    // In write-ahead logging an exclusive transaction blocks other writers but not readers, so the
    // content can still be copied while each write is refused.
    other.execute("BEGIN EXCLUSIVE");

    // One second back gives a time that is clearly before the opening, for the comparison of
    // earlier and later runs.
    const Date beforeOpening = systemNow() - std::chrono::seconds(1);
    const auto database = AppDatabase::openOrFallBack("keystrel");
    ASSERT_TRUE(database->isTemporary());
    EXPECT_TRUE(database->writer().isInMemory());
    // The runs read from the file are still in it; what comes from now on is lost at quit.
    EXPECT_FALSE(database->keepsOnlyInMemory(beforeOpening));
    EXPECT_TRUE(database->keepsOnlyInMemory(systemNow()));
    EXPECT_EQ(database->temporaryFault(), StorageFault::busy);
    // The path of the user's file is still reported although the open database is in memory.
    EXPECT_EQ(database->fileInUse(), folder.file("keystrel"));
    EXPECT_EQ(database->earlierRuns(), AppDatabase::EarlierRuns::shown);
    // The same id as in the file shows that the content was copied and no new user was made.
    EXPECT_EQ(database->userID(), user);
    // The lock has to go before the file can be opened normally again; after that, new runs are no
    // longer kept in memory alone.
    other.execute("ROLLBACK");
    const auto reopened = AppDatabase::open("keystrel");
    EXPECT_EQ(reopened->userID(), user);
    EXPECT_FALSE(reopened->keepsOnlyInMemory(systemNow()));
}

// A file that takes no write is copied into memory only when the copy needs no update of this version
// and fits in memory: updating or holding a long history there would take memory in proportion to it.
TEST(AppDatabaseOpening, AFileThatTakesNoWriteStaysUnreadWhenItNeedsAnUpdateOrIsTooLarge) {
    struct Case {
        const char* name;
        size_t migrations;
        int64_t fillerBytes;
        AppDatabase::EarlierRuns expected;
    };
    const Case cases[] = {
        {"an older version", schemaMigrationCount - 1, 0, AppDatabase::EarlierRuns::awaitingUpdate},
        {"a long history", schemaMigrationCount, AppDatabase::copyBudgetBytes + 4096,
         AppDatabase::EarlierRuns::tooMany},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        DataFolder folder;
        std::filesystem::create_directories(folder.keystrel());
        const Uuid user = Uuid::random();
        {
            Connection db = Connection::openFile(folder.file("keystrel"), Connection::Mode::readWrite);
            schemaMigrator(shape.migrations).migrate(db);
            insertRecord(db, LocalUser::fresh(user, fixedDay));
            db.execute("CREATE TABLE filler (bytes BLOB)");
            // The function zeroblob makes a value of the given number of zero bytes, which brings
            // the file to the wanted size without building the data in the test.
            db.execute("INSERT INTO filler VALUES (zeroblob(?))", {toSql(shape.fillerBytes)});
        }
        const auto before = std::filesystem::file_size(folder.file("keystrel"));
        Connection other = Connection::openFile(folder.file("keystrel"), Connection::Mode::readWrite);
        other.execute("BEGIN EXCLUSIVE");

        const auto database = AppDatabase::openOrFallBack("keystrel");
        ASSERT_TRUE(database->isTemporary());
        EXPECT_EQ(database->temporaryFault(), StorageFault::busy);
        EXPECT_EQ(database->earlierRuns(), shape.expected);
        // The file was not read, so the temporary database has a new user instead of the stored
        // one.
        EXPECT_NE(database->userID(), user);
        other.execute("ROLLBACK");
        // The size is taken again after the lock is released, to show that neither a migration nor
        // a write reached the file.
        EXPECT_EQ(std::filesystem::file_size(folder.file("keystrel")), before);
    }
}

TEST(StorageFaults, NameWhatTheUserCanMend) {
    // Some of these are extended SQLite codes, which carry the primary code in the low byte:
    // SQLITE_IOERR_WRITE is 778, and 778 & 0xFF is 10, SQLITE_IOERR. The mapping has to handle
    // both forms.
    const std::vector<std::pair<int, StorageFault>> cases{{SQLITE_FULL, StorageFault::diskFull},
                                                          {SQLITE_READONLY_DBMOVED, StorageFault::readOnly},
                                                          {SQLITE_IOERR_WRITE, StorageFault::diskError},
                                                          {SQLITE_NOTADB, StorageFault::damaged},
                                                          {SQLITE_BUSY, StorageFault::busy},
                                                          {SQLITE_CANTOPEN, StorageFault::cannotOpen},
                                                          {SQLITE_CONSTRAINT, StorageFault::other}};
    for (const auto& [code, fault] : cases) {
        // Faults are read from an exception pointer, so exceptions of other types can be passed as
        // well; they give the general fault, as the last check shows.
        EXPECT_EQ(storageFault(std::make_exception_ptr(DatabaseError(DatabaseError::Kind::sqlite, "", code))),
                  fault)
            << code;
    }
    // A newer database is recognised by the kind of the error, with no SQLite code given.
    EXPECT_EQ(storageFault(std::make_exception_ptr(DatabaseError(DatabaseError::Kind::newerDatabase, ""))),
              StorageFault::newerDatabase);
    EXPECT_EQ(storageFault(std::make_exception_ptr(std::invalid_argument("NaN"))), StorageFault::other);
}

TEST(AppDatabaseOpening, ADatabaseFromANewerBuildIsRefusedUnchanged) {
    DataFolder folder;
    {
        const auto database = AppDatabase::open("keystrel");
        database->writer().write([](Connection& db) {
            // An identifier that this build's migrations do not include stands for a schema from a
            // later build.
            db.execute(std::string("INSERT INTO ") + Migrator::bookkeepingTable + " VALUES ('v99')");
        });
    }
    try {
        AppDatabase::open("keystrel");
        FAIL() << "the newer database was opened";
    } catch (const DatabaseError& error) {
        // The exception is caught by hand because its kind matters, not just its type.
        EXPECT_EQ(error.kind(), DatabaseError::Kind::newerDatabase);
    }
    EXPECT_TRUE(AppDatabase::openOrFallBack("keystrel")->isTemporary());
}

TEST(DatabaseWriterConcurrency, ReadsRunDuringAWriteAndSeeOnlyCommittedState) {
    DataFolder folder;
    const auto database = AppDatabase::open("keystrel");
    DatabaseWriter& writer = database->writer();
    writer.write([](Connection& db) { db.execute("CREATE TABLE counter (n INTEGER)"); });

    // The two flags hold the write open across the reads: the first is set after the insert but
    // before the commit, the second once all readers have finished.
    std::atomic<bool> writing{false};
    std::atomic<bool> readsDone{false};
    std::thread slowWrite([&] {
        writer.write([&](Connection& db) {
            db.execute("INSERT INTO counter VALUES (1)");
            writing = true;
            // The transaction stays open until the reads are done. If a read had to wait for the
            // writer, the test would hang here instead of failing.
            while (!readsDone) {
                std::this_thread::yield();
            }
        });
    });
    while (!writing) {
        std::this_thread::yield();
    }
    std::vector<std::thread> readers;
    std::atomic<int> emptyReads{0};
    for (int i = 0; i < 8; ++i) {
        readers.emplace_back([&] {
            const auto n = writer.read([](Connection& db) {
                return db.row("SELECT COUNT(*) AS n FROM counter")->get<int64_t>("n");
            });
            if (n == 0) {
                ++emptyReads;
            }
        });
    }
    for (auto& reader : readers) {
        reader.join();
    }
    // Set only after every reader has been joined, so that no read can run after the commit and
    // see the row.
    readsDone = true;
    slowWrite.join();
    // All eight reads saw the table without the row, which was inserted but not yet committed.
    EXPECT_EQ(emptyReads, 8);
    EXPECT_EQ(count(*database, "counter"), 1);
    // Reads are given a connection that refuses changes, so a write has to go through the writer's
    // own call.
    EXPECT_THROW(writer.read([](Connection& db) { db.execute("INSERT INTO counter VALUES (2)"); }),
                 DatabaseError);
}

TEST(DatabaseWriterConcurrency, AThrowingWriteLeavesNothingBehind) {
    const auto database = AppDatabase::inMemory(systemNow);
    EXPECT_THROW(database->writer().write([](Connection& db) {
        db.execute("DELETE FROM localUser");
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    // The user is back because the exception rolled the deletion back before it reached the
    // caller.
    EXPECT_EQ(count(*database, "localUser"), 1);
}

TEST(DatabaseWriterConcurrency, ConcurrentWritesAreSerialized) {
    DataFolder folder;
    const auto database = AppDatabase::open("keystrel");
    DatabaseWriter& writer = database->writer();
    writer.write([](Connection& db) { db.execute("CREATE TABLE counter (n INTEGER)"); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                writer.write([](Connection& db) {
                    // Each write reads the count and then inserts it. Two overlapping writes would
                    // read the same number and store it twice.
                    const auto n = db.row("SELECT COUNT(*) AS n FROM counter")->get<int64_t>("n");
                    db.run("INSERT INTO counter VALUES (?)", n);
                });
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(count(*database, "counter"), 300);
    const auto distinct = writer.read([](Connection& db) {
        return db.row("SELECT COUNT(DISTINCT n) AS n FROM counter")->get<int64_t>("n");
    });
    // Six threads with 50 writes each make 300 rows. That all the values differ shows that each
    // write saw the ones before it, so they run from 0 to 299.
    EXPECT_EQ(distinct, 300);
}

} // namespace
} // namespace keystrel
