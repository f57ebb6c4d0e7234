/*
 * Wraps one SQLite handle together with a cache of its prepared statements. Calls that take
 * arguments go through one loop, which finds or prepares the statement, binds the values, steps
 * through the rows and resets the statement at the end; the public methods differ in what they do
 * with each row. Scripts bypass the cache and that loop. SQLite's failure codes become
 * DatabaseError, and the handle and its statements move and close together.
 */
#include "data/db/Connection.h"

#include <cerrno>
#include <memory>
#include <sqlite3.h>

namespace keystrel {

namespace {

// How long SQLite retries on a locked database before a call fails as busy.
constexpr int busyTimeoutMilliseconds = 5000;

// SQL built with a varying number of placeholders would otherwise grow the cache without end; past this
// many statements it starts afresh.
constexpr size_t maximumCachedStatements = 100;

// Leaves a cached statement ready for its next use, so that it holds no read lock and no copy of its
// arguments between uses.
struct StatementReset {
    sqlite3_stmt* statement;
    ~StatementReset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// Takes the connection by value, so a failure here closes the handle on the way out. Foreign keys
// are switched on each time because SQLite keeps that setting per connection, not in the file.
Connection configure(Connection connection) {
    sqlite3_extended_result_codes(connection.handle(), 1);
    sqlite3_busy_timeout(connection.handle(), busyTimeoutMilliseconds);
    connection.execute("PRAGMA foreign_keys = ON");
    return connection;
}

// Copies the value out, since SQLite's pointers last only until the next step or reset. The byte
// count is asked for after the text, because fetching the text may convert it and change its
// length. Using the count also keeps text with embedded zero bytes whole.
SqlValue columnValue(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return static_cast<int64_t>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, index)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement, index));
        return Blob(data, data + sqlite3_column_bytes(statement, index));
    }
    default:
        return std::monostate{};
    }
}

} // namespace

Connection Connection::openFile(const std::filesystem::path& path, Mode mode) {
    int flags = SQLITE_OPEN_NOMUTEX;
    flags |= mode == Mode::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (mode == Mode::readWrite) {
        flags |= SQLITE_OPEN_CREATE;
    }
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    // Owned before the code is checked: SQLite usually hands back a handle even when opening
    // fails, and that handle must be closed too.
    Connection connection(db);
    if (code != SQLITE_OK) {
        if (db == nullptr) {
            throw DatabaseError(DatabaseError::Kind::sqlite,
                                "Opening " + path.string() + " failed: out of memory", code);
        }
        connection.fail(code, "Opening " + path.string());
    }
    connection = configure(std::move(connection));
    if (mode == Mode::queryOnly) {
        connection.execute("PRAGMA query_only = ON");
    }
    return connection;
}

Connection Connection::openInMemory() {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection connection(db);
    if (code != SQLITE_OK) {
        connection.fail(code, "Opening an in-memory database");
    }
    return configure(std::move(connection));
}

void Connection::StatementFinalizer::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

Connection::Connection(Connection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), statements_(std::move(other.statements_)) {}

// The old handle is closed first, as overwriting it would leak it. Statements travel with the
// handle they were prepared on.
Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        statements_ = std::move(other.statements_);
    }
    return *this;
}

Connection::~Connection() {
    close();
}

// Also runs on a moved-from connection, where the handle is null and SQLite's close does nothing.
void Connection::close() noexcept {
    // Finalized first: SQLite only closes a connection once it has no statements left.
    statements_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Connection::fail(int code, std::string_view doing) const {
    // Without a handle there is no last error to ask for, so the text comes from the code alone.
    const char* message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    int extended = db_ != nullptr ? sqlite3_extended_errcode(db_) : code;
    // SQLite names a file it could not grow, such as the shared-memory file, an I/O error; a disk without
    // room is the cause the user can mend.
    if ((extended & 0xff) == SQLITE_IOERR && db_ != nullptr && sqlite3_system_errno(db_) == ENOSPC) {
        extended = SQLITE_FULL;
    }
    throw DatabaseError(DatabaseError::Kind::sqlite, std::string(doing) + " failed: " + message, extended);
}

// The returned pointer belongs to the cache and dies when the cache is emptied, so callers must
// not finalize or keep it. Only the first statement in the text is compiled; several at once
// belong in a script.
sqlite3_stmt* Connection::preparedStatement(std::string_view sql) {
    if (const auto cached = statements_.find(sql); cached != statements_.end()) {
        return cached->second.get();
    }
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        fail(code, "Preparing \"" + std::string(sql) + "\"");
    }
    // SQLite reports success but gives no statement for text that is empty or holds only a
    // comment.
    if (raw == nullptr) {
        throw DatabaseError(DatabaseError::Kind::sqlite, "\"" + std::string(sql) + "\" holds no statement");
    }
    if (statements_.size() >= maximumCachedStatements) {
        statements_.clear();
    }
    statements_.emplace(std::string(sql), std::move(statement));
    return raw;
}

template <class OnRow>
void Connection::forEachRow(std::string_view sql, const std::vector<SqlValue>& arguments, OnRow onRow) {
    sqlite3_stmt* raw = preparedStatement(sql);
    // Set up before binding, so that a failed binding, a failed step or an exception from the row
    // handler also leaves the cached statement reset. An error message is read before this runs.
    const StatementReset reset{raw};
    int code = SQLITE_OK;
    // SQLite treats unbound parameters as null, so a missing argument would otherwise pass
    // unnoticed. The count is the highest parameter number: a query using ?1 and ?2 twice each
    // takes two arguments.
    if (static_cast<int>(arguments.size()) != sqlite3_bind_parameter_count(raw)) {
        throw DatabaseError(DatabaseError::Kind::sqlite,
                            "\"" + std::string(sql) + "\" takes " +
                                std::to_string(sqlite3_bind_parameter_count(raw)) + " arguments, given " +
                                std::to_string(arguments.size()));
    }
    for (size_t i = 0; i < arguments.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const SqlValue& argument = arguments[i];
        if (const auto* integer = std::get_if<int64_t>(&argument)) {
            code = sqlite3_bind_int64(raw, index, *integer);
        } else if (const auto* real = std::get_if<double>(&argument)) {
            code = sqlite3_bind_double(raw, index, *real);
        } else if (const auto* text = std::get_if<std::string>(&argument)) {
            // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
            code = sqlite3_bind_text64(raw, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        } else if (const auto* blob = std::get_if<Blob>(&argument)) {
            code = sqlite3_bind_blob64(raw, index, blob->data(), blob->size(), SQLITE_TRANSIENT);
        } else {
            code = sqlite3_bind_null(raw, index);
        }
        if (code != SQLITE_OK) {
            fail(code, "Binding an argument of \"" + std::string(sql) + "\"");
        }
    }
    // Column names are read at the first row and shared by all rows of the result, so a long
    // result holds them once.
    std::shared_ptr<const std::vector<std::string>> names;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        const int count = sqlite3_column_count(raw);
        if (!names) {
            auto list = std::make_shared<std::vector<std::string>>();
            for (int i = 0; i < count; ++i) {
                list->emplace_back(sqlite3_column_name(raw, i));
            }
            names = std::move(list);
        }
        std::vector<SqlValue> values;
        values.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            values.push_back(columnValue(raw, i));
        }
        onRow(Row(names, std::move(values)));
    }
    // The loop ends on anything but a row; only SQLITE_DONE means the statement ran to its end.
    if (code != SQLITE_DONE) {
        fail(code, "Running \"" + std::string(sql) + "\"");
    }
}

// Result rows are dropped. The count has meaning after an INSERT, UPDATE or DELETE; other
// statements leave the previous count standing.
int64_t Connection::execute(std::string_view sql, const std::vector<SqlValue>& arguments) {
    forEachRow(sql, arguments, [](Row&&) {});
    return sqlite3_changes64(db_);
}

// Stops at the first failing statement. Those before it keep their effect unless a surrounding
// transaction is rolled back.
void Connection::executeScript(const std::string& sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        // Copied before the release, because the message is SQLite's memory and must be freed by
        // the caller.
        const std::string text = message != nullptr ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw DatabaseError(DatabaseError::Kind::sqlite, "Running a script failed: " + text,
                            sqlite3_extended_errcode(db_));
    }
}

std::vector<Row> Connection::fetchAll(std::string_view sql, const std::vector<SqlValue>& arguments) {
    std::vector<Row> rows;
    forEachRow(sql, arguments, [&rows](Row&& row) { rows.push_back(std::move(row)); });
    return rows;
}

void Connection::eachRow(std::string_view sql, const std::vector<SqlValue>& arguments,
                         const std::function<void(const Row&)>& onRow) {
    forEachRow(sql, arguments, [&onRow](Row&& row) { onRow(row); });
}

// Steps through the whole result and keeps the first row, so an error in a later row still throws.
// A query that may match many rows should carry its own LIMIT.
std::optional<Row> Connection::fetchOne(std::string_view sql, const std::vector<SqlValue>& arguments) {
    std::optional<Row> first;
    forEachRow(sql, arguments, [&first](Row&& row) {
        if (!first) {
            first = std::move(row);
        }
    });
    return first;
}

int64_t Connection::lastInsertedRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

bool Connection::isInTransaction() const {
    // SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK, so zero
    // means a transaction is open.
    return sqlite3_get_autocommit(db_) == 0;
}

} // namespace keystrel
