/*
 * Remembers how far the pulls of races and of texts have come, as one date for each local user,
 * kind and account. The public methods differ only in the prefix, "races:" or "texts:", which
 * keeps the two positions apart in one table. Reading and advancing must build the kind the same
 * way, or a stored position would not be found again.
 */
#include "data/AppDatabase.h"

#include <algorithm>
#include <cctype>

namespace keystrel {

namespace {

// Each account keeps its own position, so the kind names the account's service id in lower case.
std::string cursorKind(std::string_view prefix, const Uuid& accountID) {
    std::string text = accountID.text();
    // The unsigned char parameter matters, as std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::string(prefix) + text;
}

std::optional<Date> readCursor(DatabaseWriter& writer, const Uuid& userID, const std::string& kind) {
    return writer.read([&](Connection& db) -> std::optional<Date> {
        const auto row = db.row("SELECT value FROM syncCursor WHERE userId = ? AND kind = ?", userID, kind);
        // No row means that nothing was stored for this account yet, which differs from any stored
        // date.
        if (!row) {
            return std::nullopt;
        }
        return row->get<Date>("value");
    });
}

// A stored page is never fetched past and an older page never rewinds: the value only grows.
void advanceCursor(DatabaseWriter& writer, const Uuid& userID, const std::string& kind, Date value,
                   Date now) {
    writer.write([&](Connection& db) {
        // The first call inserts the row. After that, with 10 May stored, 12 May replaces it,
        // while 10 May or 8 May changes neither value nor updatedAt.
        db.run(
            "INSERT INTO syncCursor (userId, kind, value, updatedAt) VALUES (?, ?, ?, ?)\n"
            "ON CONFLICT(userId, kind) DO UPDATE SET value = excluded.value, updatedAt = excluded.updatedAt\n"
            "WHERE excluded.value > syncCursor.value",
            userID, kind, value, now);
    });
}

} // namespace

std::optional<Date> AppDatabase::raceCursor(const Uuid& accountID) const {
    return readCursor(writer(), userID(), cursorKind("races:", accountID));
}

void AppDatabase::advanceRaceCursor(Date value, const Uuid& accountID) const {
    advanceCursor(writer(), userID(), cursorKind("races:", accountID), value, now());
}

std::optional<Date> AppDatabase::textCursor(const Uuid& accountID) const {
    return readCursor(writer(), userID(), cursorKind("texts:", accountID));
}

void AppDatabase::advanceTextCursor(const Uuid& accountID, Date value) const {
    advanceCursor(writer(), userID(), cursorKind("texts:", accountID), value, now());
}

} // namespace keystrel
