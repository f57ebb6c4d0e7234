/*
 * Forks a child that commits numbered queue items and sends each number through a pipe, then kills
 * it and compares the reopened database with the last number received. A number is sent only after
 * write() has returned, which makes it a promise that the item is stored. Only the process dies,
 * so this covers a crash of the program, not a loss of power.
 */
#include "DataFolder.h"
#include "data/AppDatabase.h"
#include "data/records/SyncQueueItem.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace keystrel {
namespace {

// A child process writes records in a loop and reports each write once its transaction has returned; it is
// killed mid-loop. Every reported write must be there afterwards, in a file that passes the integrity check.
TEST(CrashReliability, WritesWhoseTransactionReturnedSurviveAKill) {
    DataFolder folder;
    // Creates the file before the fork. The handle isn't kept, as an SQLite connection must not be
    // carried into a child process.
    AppDatabase::open("keystrel");
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(reports[0]);
        const auto database = AppDatabase::open("keystrel");
        for (int64_t i = 1;; ++i) {
            database->writer().write([&](Connection& db) {
                enqueueSyncItem(db, database->userID(), database->now(), Uuid::random(), std::to_string(i),
                                SyncItemType::race, SyncItemAction::create);
            });
            if (::write(reports[1], &i, sizeof i) != sizeof i) {
                ::_exit(1);
            }
        }
    }
    ::close(reports[1]);
    int64_t lastReported = 0;
    int64_t value = 0;
    // A read of zero bytes means the child ended early; the loop then stops and the checks below
    // fail instead of waiting forever.
    while (lastReported < 300 && ::read(reports[0], &value, sizeof value) == sizeof value) {
        lastReported = value;
    }
    ::kill(child, SIGKILL);
    // Numbers sent before the kill may still be in the pipe, and they count as promises too.
    while (::read(reports[0], &value, sizeof value) == sizeof value) {
        lastReported = value;
    }
    ::close(reports[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(lastReported, 300);

    const auto database = AppDatabase::open("keystrel");
    database->writer().read([&](Connection& db) {
        EXPECT_EQ(db.row("PRAGMA integrity_check")->get<std::string>("integrity_check"), "ok");
        const auto stored = pendingSyncItems(db, database->userID(), SyncItemType::race);
        // More may be stored than reported, since the kill can fall between a commit and its
        // report.
        ASSERT_GE(static_cast<int64_t>(stored.size()), lastReported);
        for (int64_t i = 0; i < lastReported; ++i) {
            EXPECT_EQ(stored[static_cast<size_t>(i)].entityName, std::to_string(i + 1));
        }
    });
}

} // namespace
} // namespace keystrel
