#pragma once

#include <stdexcept>
#include <string>

namespace keystrel {

// The one failure type of the data layer: SQLite errors, rows that cannot be decoded, values that cannot
// be encoded, failed migrations and database files that this build cannot use.
class DatabaseError : public std::runtime_error {
public:
    enum class Kind {
        sqlite,         // SQLite refused a statement; `sqliteCode` holds its extended result code
        notFound,       // an update named a key that no row has
        decoding,       // a stored value does not fit its field
        encoding,       // a value cannot be stored (for example a non-finite number inside JSON)
        foreignKey,     // a migration left rows that reference missing rows
        newerDatabase,  // the file holds migrations that this build does not know
        file,           // the database folder or file cannot be prepared
        duplicateTitle, // the user already has a text of that title (CustomTextError)
    };

    DatabaseError(Kind kind, const std::string& message, int sqliteCode = 0)
        : std::runtime_error(message), kind_(kind), sqliteCode_(sqliteCode) {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    [[nodiscard]] int sqliteCode() const noexcept { return sqliteCode_; }

private:
    Kind kind_;
    int sqliteCode_;
};

} // namespace keystrel
