/*
 * Checks the stored positions up to which races and texts have been pulled. Each cursor is a row
 * whose `kind` joins the data type and the lower-case account id, and which also belongs to a
 * local user. The tests advance cursors through the database and read the table directly where the
 * key or the write time matters.
 */
#include "RaceQueryFixture.h"

#include <gmock/gmock.h>

namespace keystrel {
namespace {

class SyncCursors : public RaceQueryFixture {
protected:
    std::vector<std::string> kinds() {
        std::vector<std::string> found;
        database->writer().read([&](Connection& db) {
            for (const Row& row : db.rows("SELECT kind FROM syncCursor ORDER BY kind")) {
                found.push_back(row.get<std::string>("kind"));
            }
        });
        return found;
    }

    // The row is dereferenced unchecked, so `kind` must be the full key of an existing cursor.
    Date updatedAt(const std::string& kind) {
        return database->writer().read([&](Connection& db) {
            return db.row("SELECT updatedAt FROM syncCursor WHERE kind = ?", kind)->get<Date>("updatedAt");
        });
    }

    // Parsed from upper case on purpose of the key checks below, which expect lower case.
    const Uuid account = *Uuid::parse("ABCDEF01-2345-4678-9ABC-DEF012345678");
};

TEST_F(SyncCursors, ACursorOnlyMovesForward) {
    EXPECT_FALSE(database->raceCursor(account));
    clock = at(2024, 6, 1);
    database->advanceRaceCursor(at(2001, 1, 1), account);
    EXPECT_EQ(database->raceCursor(account), at(2001, 1, 1));

    clock = at(2024, 6, 2);
    // Neither an equal nor an earlier date is written: `updatedAt` stays at 1 June although the
    // clock has moved on, so a repeated or late page cannot turn the cursor back.
    database->advanceRaceCursor(at(2001, 1, 1), account);
    database->advanceRaceCursor(at(2000, 1, 1), account);
    EXPECT_EQ(database->raceCursor(account), at(2001, 1, 1));
    EXPECT_EQ(updatedAt("races:abcdef01-2345-4678-9abc-def012345678"), at(2024, 6, 1));

    database->advanceRaceCursor(at(2002, 1, 1), account);
    EXPECT_EQ(database->raceCursor(account), at(2002, 1, 1));
    EXPECT_EQ(updatedAt("races:abcdef01-2345-4678-9abc-def012345678"), at(2024, 6, 2));
}

TEST_F(SyncCursors, EachKindAndAccountKeepsItsOwnCursor) {
    const Uuid other = Uuid::random();
    database->advanceRaceCursor(at(2024, 1, 1), account);
    database->advanceTextCursor(account, at(2023, 1, 1));
    database->advanceTextCursor(other, at(2022, 1, 1));
    EXPECT_EQ(database->textCursor(account), at(2023, 1, 1));
    EXPECT_EQ(database->textCursor(other), at(2022, 1, 1));
    EXPECT_FALSE(database->raceCursor(other));
    // A superset match, so the other account's row may be present as well.
    EXPECT_THAT(kinds(), ::testing::IsSupersetOf({"races:abcdef01-2345-4678-9abc-def012345678",
                                                  "texts:abcdef01-2345-4678-9abc-def012345678"}));

    // Another local user on the same file has cursors of its own.
    database->writer().write([&](Connection& db) {
        // Only the owner changes while `kind` stays the same, so the empty result below shows that
        // lookups filter by user as well as by key.
        db.run("UPDATE syncCursor SET userId = ? WHERE kind LIKE 'texts:abc%'", Uuid::random());
    });
    EXPECT_FALSE(database->textCursor(account));
}

} // namespace
} // namespace keystrel
