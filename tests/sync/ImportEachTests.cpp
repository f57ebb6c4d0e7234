/*
 * Tests importEach, which hands a page of records to an import function and returns how many were
 * stored. storeAll plays the database: one bad record makes it refuse the whole page. importEach
 * must still get the good records stored and log a warning for each bad one, while other failures
 * reach the caller.
 */
#include "SyncTestSupport.h"
#include "sync/PagedPull.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

// A page stored all or nothing, refusing any page that holds a negative record.
int64_t storeAll(const std::vector<int>& records, std::vector<int>& stored) {
    for (const int record : records) {
        if (record < 0) {
            throw DatabaseError(DatabaseError::Kind::encoding,
                                "Not a number the database takes: " + std::to_string(record));
        }
        // A second kind of refusal with its own exception type, which importEach has to skip just
        // like the encoding error.
        if (record > 100) {
            throw std::invalid_argument("Not a text the writer takes: " + std::to_string(record));
        }
    }
    // Reached once all records have passed, so a refused page leaves stored as it was.
    stored.insert(stored.end(), records.begin(), records.end());
    return static_cast<int64_t>(records.size());
}

TEST(ImportEachTest, StoresAPageWholeOrSkipsOnlyTheRecordsTheDatabaseRefuses) {
    testing::SyncRecorder recorder;
    const SyncLog log = recorder.log();
    std::vector<int> stored;
    const auto import = [&](const std::vector<int>& some) { return storeAll(some, stored); };
    EXPECT_EQ(importEach(std::vector<int>{1, 2}, import, log, "a record"), 2);
    // The whole page is refused at -4. Then 3 and 5 are stored without -4 and 101, which gives 2.
    EXPECT_EQ(importEach(std::vector<int>{3, -4, 5, 101}, import, log, "a record"), 2);
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(recorder.lines(SyncLog::Level::warning),
              (std::vector<std::string>{
                  "Skipping a record that cannot be stored: Not a number the database takes: -4",
                  "Skipping a record that cannot be stored: Not a text the writer takes: 101"}));
    EXPECT_TRUE(recorder.errors().empty());
}

// Another failure of the store is the pull's to handle: it is passed on, not skipped.
TEST(ImportEachTest, PassesOtherFailuresOn) {
    testing::SyncRecorder recorder;
    const auto failing = [](const std::vector<int>&) -> int64_t {
        // The exception type is that of a skipped record; its kind, sqlite and not encoding, makes
        // the difference.
        throw DatabaseError(DatabaseError::Kind::sqlite, "the disk is full");
    };
    EXPECT_THROW(importEach(std::vector<int>{1}, failing, recorder.log(), "a record"), DatabaseError);
}

} // namespace
} // namespace keystrel
