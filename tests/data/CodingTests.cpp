/*
 * Takes values through C++ types, SQLite columns and stored JSON and back. Several cases open an
 * in-memory connection, bind arguments to ? placeholders and read the row by column name, so
 * binding and reading are checked as a pair. Later cases cover how a connection reuses the
 * statements it keeps, and the exact JSON text that is stored. Column and JSON failures must raise
 * DatabaseError, while the date and UUID parsers return an empty result.
 */
#include "data/db/Connection.h"
#include "data/db/Json.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono;

Date at(int y, unsigned m, unsigned d, int h, int mi, int s, int ms) {
    return Date{sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{mi} + seconds{s} +
                milliseconds{ms}};
}

TEST(DateText, IsUtcWithMillisecondsAndSortsInTimeOrder) {
    EXPECT_EQ(dateText(at(2024, 5, 1, 13, 45, 7, 123)), "2024-05-01 13:45:07.123");
    EXPECT_EQ(dateText(at(1999, 12, 31, 23, 59, 59, 999)), "1999-12-31 23:59:59.999");
    // Without zero-padding these would sort wrongly as text: day 9 would come after day 10. The
    // last two differ by a single millisecond.
    const std::vector<Date> ordered{at(1999, 12, 31, 23, 59, 59, 999), at(2024, 1, 9, 0, 0, 0, 0),
                                    at(2024, 1, 10, 0, 0, 0, 0), at(2024, 10, 1, 0, 0, 0, 0),
                                    at(2024, 10, 1, 0, 0, 0, 1)};
    Connection db = Connection::openInMemory();
    for (size_t i = 1; i < ordered.size(); ++i) {
        // SQLite compares the bound forms itself, so a query can order and filter by date without
        // decoding anything.
        EXPECT_EQ(db.row("SELECT ? < ? AS earlier", ordered[i - 1], ordered[i])->get<int64_t>("earlier"), 1);
        EXPECT_EQ(parseDateText(dateText(ordered[i])), ordered[i]);
    }
}

TEST(DateText, RefusesOtherForms) {
    // In turn: a T separator, no milliseconds, 30 February, hour 24, a letter among the digits,
    // and no text.
    for (const char* text : {"2024-05-01T13:45:07.123", "2024-05-01 13:45:07", "2024-02-30 00:00:00.000",
                             "2024-05-01 24:00:00.000", "2024-05-01 13:45:07.12x", ""}) {
        EXPECT_FALSE(parseDateText(text)) << text;
    }
}

TEST(UuidCoding, StoresSixteenBytesInTextOrderAndReadsTextForms) {
    const auto uuid = Uuid::parse("00112233-4455-6677-8899-aabbccddeeff");
    ASSERT_TRUE(uuid);
    EXPECT_EQ(uuid->text(), "00112233-4455-6677-8899-AABBCCDDEEFF");
    Connection db = Connection::openInMemory();
    EXPECT_EQ(db.row("SELECT hex(?) AS h", *uuid)->get<std::string>("h"), "00112233445566778899AABBCCDDEEFF");
    // The blob and both spellings must give one value. The two-byte blob is too short for a UUID
    // and must throw, not be padded.
    const Row row = *db.row("SELECT ? AS blob, ? AS lower, ? AS upper, x'0011' AS short", *uuid,
                            "00112233-4455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-AABBCCDDEEFF");
    EXPECT_EQ(row.get<Uuid>("blob"), *uuid);
    EXPECT_EQ(row.get<Uuid>("lower"), *uuid);
    EXPECT_EQ(row.get<Uuid>("upper"), *uuid);
    EXPECT_THROW((void)row.get<Uuid>("short"), DatabaseError);
    // One digit short; the usual 36 characters, but with a dash missing and a digit added; a
    // letter that isn't hexadecimal.
    for (const char* text : {"00112233-4455-6677-8899-aabbccddeef", "001122334455-6677-8899-aabbccddeeff0",
                             "00112233-4455-6677-8899-aabbccddeefg"}) {
        EXPECT_FALSE(Uuid::parse(text)) << text;
    }
    const Uuid random = Uuid::random();
    EXPECT_EQ(Uuid::parse(random.text()), random);
    // The high half of byte 6 holds the UUID version, which is 4 for random ones.
    EXPECT_EQ(random.bytes[6] >> 4, 4);
    EXPECT_NE(random, Uuid::random());
}

TEST(RowCoding, ReadsBooleansNumbersAndNullsByColumnName) {
    Connection db = Connection::openInMemory();
    const Row row = *db.row("SELECT ? AS yes, ? AS no, 7 AS seven, 2 AS integerReal, ? AS absent", true,
                            false, std::optional<int64_t>{});
    EXPECT_TRUE(row.get<bool>("yes"));
    EXPECT_FALSE(row.get<bool>("no"));
    EXPECT_TRUE(row.get<bool>("seven"));
    EXPECT_EQ(row.get<double>("integerReal"), 2.0);
    // optional() gives an empty result both for a NULL and for a column the query lacks; get()
    // throws for both.
    EXPECT_FALSE(row.optional<int64_t>("absent"));
    EXPECT_FALSE(row.optional<int64_t>("absentColumn"));
    EXPECT_THROW((void)row.get<int64_t>("absent"), DatabaseError);
    EXPECT_THROW((void)row.get<int64_t>("absentColumn"), DatabaseError);
    EXPECT_THROW((void)row.get<std::string>("seven"), DatabaseError);
}

TEST(RowCoding, ArgumentsAreBoundNeverSpliced) {
    Connection db = Connection::openInMemory();
    db.execute("CREATE TABLE t (name TEXT)");
    const std::string hostile = "x'); DROP TABLE t; --";
    db.run("INSERT INTO t VALUES (?)", hostile);
    EXPECT_EQ(db.row("SELECT name FROM t")->get<std::string>("name"), hostile);
    // Two arguments for one placeholder must be refused, not cut to fit.
    EXPECT_THROW(db.run("INSERT INTO t VALUES (?)", 1, 2), DatabaseError);
}

TEST(StatementCache, ReusedStatementsTakeFreshArgumentsAfterAFailure) {
    Connection db = Connection::openInMemory();
    db.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)");
    const std::string insert = "INSERT INTO t (id, name) VALUES (?, ?)";
    db.run(insert, 1, std::string("one"));
    // The duplicate key makes the statement fail. The same SQL text runs again next, so the
    // statement has to be reset and rebound: row 2 must get a NULL name, not "again".
    EXPECT_THROW(db.run(insert, 1, std::string("again")), DatabaseError);
    db.run(insert, 2, std::optional<std::string>{});
    const auto rows = db.rows("SELECT id, name FROM t WHERE id >= ? ORDER BY id", 1);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].get<std::string>("name"), "one");
    EXPECT_FALSE(rows[1].optional<std::string>("name"));
    // Same text, new argument: a 1 left over from the last call would return two rows.
    EXPECT_EQ(db.rows("SELECT id, name FROM t WHERE id >= ? ORDER BY id", 2).size(), 1U);
}

TEST(StatementCache, KeptStatementsFollowSchemaChangesAndLockNothing) {
    const auto folder = std::filesystem::temp_directory_path() / ("keystrel-cache-" + Uuid::random().text());
    std::filesystem::create_directories(folder);
    {
        Connection db = Connection::openFile(folder / "cache.sqlite", Connection::Mode::readWrite);
        db.execute("CREATE TABLE t (a INTEGER)");
        db.run("INSERT INTO t VALUES (?)", 1);
        // The second row leaves the one-row read below with more result to come. A statement left
        // in the middle of its result would keep a read lock and block the ALTER.
        db.run("INSERT INTO t VALUES (?)", 2);
        EXPECT_EQ(db.row("SELECT * FROM t")->get<int64_t>("a"), 1);
        // Another connection writes while this one keeps its statements: none of them holds a lock.
        Connection other = Connection::openFile(folder / "cache.sqlite", Connection::Mode::readWrite);
        other.execute("ALTER TABLE t ADD COLUMN b INTEGER NOT NULL DEFAULT 7");
        // The same text was first prepared when the table had one column, and must now find b as
        // well.
        EXPECT_EQ(db.row("SELECT * FROM t")->get<int64_t>("b"), 7);
        db.execute("DROP TABLE t");
        EXPECT_THROW((void)db.row("SELECT * FROM t"), DatabaseError);
    }
    // The scope above has closed both connections by now, so the file is no longer open when it
    // goes.
    std::filesystem::remove_all(folder);
}

TEST(StoredJson, IsCompactSortedAndEscapesSlashes) {
    const nlohmann::json value{{"zeta", 1}, {"alpha", {{"b", "a/b"}, {"a", nlohmann::json::array({1, 2})}}}};
    EXPECT_EQ(storedJson(value), R"({"alpha":{"a":[1,2],"b":"a\/b"},"zeta":1})");
    EXPECT_EQ(parseStoredJson(storedJson(value), "test"), value);
    // A whole number is stored without a fraction here, unlike in the keystroke lists, which write
    // 20.0.
    EXPECT_EQ(floatJson(95.0F).dump(), "95");
    EXPECT_EQ(floatJson(95.1F).get<float>(), 95.1F);
    // Widening 95.1F directly to double would print 95.09999847 and more digits, so the value has
    // to pass through its shortest decimal text.
    EXPECT_EQ(floatJson(95.1F).dump(), "95.1");
}

TEST(StoredJson, RefusesNonFiniteNumbersAndMalformedText) {
    // nlohmann would write a NaN as null without complaint, so the check must reach numbers at any
    // depth.
    const nlohmann::json nested{{"a", {1.0, std::nan("")}}};
    EXPECT_THROW((void)storedJson(nested), DatabaseError);
    EXPECT_THROW((void)storedJson(nlohmann::json(INFINITY)), DatabaseError);
    try {
        (void)parseStoredJson("{\"a\":", "Column x");
        FAIL();
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), DatabaseError::Kind::decoding);
        EXPECT_NE(std::string(error.what()).find("Column x"), std::string::npos);
    }
}

} // namespace
} // namespace keystrel
