/*
 * Brings a database up to date by comparing the registered migrations with the identifiers
 * recorded in a bookkeeping table. All recorded identifiers are checked first, and only then do
 * the absent migrations run, one transaction after another. Register every migration before
 * calling migrate, since a recorded one that is not registered counts as coming from a newer
 * build.
 */
#include "data/db/Migrator.h"

#include <algorithm>

namespace keystrel {

void Migrator::registerMigration(std::string identifier, std::function<void(Connection&)> migrate) {
    migrations_.push_back({std::move(identifier), std::move(migrate)});
}

// Creates the bookkeeping table when it is absent, so a new database gives an empty list, and the
// call needs a connection that may write.
std::vector<std::string> Migrator::appliedIdentifiers(Connection& connection) {
    connection.execute(std::string("CREATE TABLE IF NOT EXISTS ") + bookkeepingTable +
                       " (identifier TEXT NOT NULL PRIMARY KEY)");
    std::vector<std::string> identifiers;
    for (const Row& row : connection.fetchAll(std::string("SELECT identifier FROM ") + bookkeepingTable)) {
        identifiers.push_back(row.get<std::string>("identifier"));
    }
    return identifiers;
}

// Looks in one direction only: identifiers in `applied` that are not registered here have no
// effect on the answer.
bool Migrator::hasPending(const std::vector<std::string>& applied) const {
    return std::any_of(migrations_.begin(), migrations_.end(), [&](const Migration& migration) {
        return std::find(applied.begin(), applied.end(), migration.identifier) == applied.end();
    });
}

void Migrator::migrate(DatabaseWriter& writer) const {
    writer.withWriterConnection([this](Connection& connection) { migrate(connection); });
}

void Migrator::migrate(Connection& connection) const {
    const std::vector<std::string> applied = appliedIdentifiers(connection);
    for (const std::string& identifier : applied) {
        const bool known =
            std::any_of(migrations_.begin(), migrations_.end(),
                        [&](const Migration& migration) { return migration.identifier == identifier; });
        if (!known) {
            throw DatabaseError(
                DatabaseError::Kind::newerDatabase,
                "The database was written by a newer version of Keystrel (it holds migration \"" +
                    identifier + "\"); it is left unchanged");
        }
    }
    for (const Migration& migration : migrations_) {
        // Membership decides, not position: with a, b and c registered and a and c recorded, b
        // still runs.
        if (std::find(applied.begin(), applied.end(), migration.identifier) == applied.end()) {
            run(connection, migration);
        }
    }
}

void Migrator::run(Connection& connection, const Migration& migration) const {
    connection.execute("PRAGMA foreign_keys = OFF");
    try {
        connection.execute("BEGIN IMMEDIATE");
        try {
            migration.migrate(connection);
            // Recorded in the same transaction as the changes, so a rollback removes both and the
            // migration is tried again next time.
            connection.execute(std::string("INSERT INTO ") + bookkeepingTable + " (identifier) VALUES (?)",
                               {migration.identifier});
            // Enforcement was off, so broken references have to be searched for. The check covers
            // the whole database, and rows that were already orphaned before this migration fail
            // it too.
            const auto violations = connection.fetchAll("PRAGMA foreign_key_check");
            if (!violations.empty()) {
                const Row& first = violations.front();
                throw DatabaseError(DatabaseError::Kind::foreignKey,
                                    "Migration \"" + migration.identifier + "\" left " +
                                        std::to_string(violations.size()) +
                                        " rows referencing missing rows (first in " +
                                        first.optional<std::string>("table").value_or("?") + ")");
            }
            connection.execute("COMMIT");
        } catch (...) {
            if (connection.isInTransaction()) {
                connection.execute("ROLLBACK");
            }
            throw;
        }
    } catch (...) {
        connection.execute("PRAGMA foreign_keys = ON");
        throw;
    }
    connection.execute("PRAGMA foreign_keys = ON");
}

} // namespace keystrel
