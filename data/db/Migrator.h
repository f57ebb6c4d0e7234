#pragma once

#include "data/db/DatabaseWriter.h"

#include <functional>
#include <string>
#include <vector>

namespace keystrel {

// Runs named migrations once each, in the order registered. Each runs in its own immediate transaction
// with foreign keys off and must pass the foreign-key check before it commits. A database that records a
// migration this build does not know was written by a newer build and is refused, never changed.
class Migrator {
public:
    static constexpr const char* bookkeepingTable = "schemaMigration";

    void registerMigration(std::string identifier, std::function<void(Connection&)> migrate);

    // Runs the migrations not yet applied; throws DatabaseError and leaves earlier ones committed.
    void migrate(DatabaseWriter& writer) const;
    void migrate(Connection& connection) const;

    [[nodiscard]] static std::vector<std::string> appliedIdentifiers(Connection& connection);
    // Whether a migration registered here is not among `applied`.
    [[nodiscard]] bool hasPending(const std::vector<std::string>& applied) const;

private:
    struct Migration {
        std::string identifier;
        std::function<void(Connection&)> migrate;
    };

    void run(Connection& connection, const Migration& migration) const;

    std::vector<Migration> migrations_;
};

} // namespace keystrel
