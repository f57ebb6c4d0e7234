#pragma once

#include "data/db/Row.h"
#include "data/db/SqlValue.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace keystrel {

// One SQLite connection. Statements take their values as bound positional arguments only; SQL text is
// never built from values. Every failure throws DatabaseError.
//
// Prepared statements are kept by SQL text and reused, so a statement run again skips SQLite's parsing
// and planning. Like the connection itself, they are used by one thread at a time.
class Connection {
public:
    enum class Mode { readWrite, readOnly, queryOnly };

    // Opens or creates a database file; `queryOnly` opens an existing one that refuses writes.
    static Connection openFile(const std::filesystem::path& path, Mode mode);
    static Connection openInMemory();

    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Runs one statement; returns the number of rows it changed.
    int64_t execute(std::string_view sql, const std::vector<SqlValue>& arguments = {});
    // Runs a script of statements without arguments.
    void executeScript(const std::string& sql);
    [[nodiscard]] std::vector<Row> fetchAll(std::string_view sql,
                                            const std::vector<SqlValue>& arguments = {});
    [[nodiscard]] std::optional<Row> fetchOne(std::string_view sql,
                                              const std::vector<SqlValue>& arguments = {});
    // Hands each result row to `onRow` in turn and keeps none: for reads of many rows that become
    // something smaller, which need not hold every row at once.
    void eachRow(std::string_view sql, const std::vector<SqlValue>& arguments,
                 const std::function<void(const Row&)>& onRow);

    template <class... A> int64_t run(std::string_view sql, const A&... arguments) {
        return execute(sql, {toSql(arguments)...});
    }
    template <class... A> [[nodiscard]] std::vector<Row> rows(std::string_view sql, const A&... arguments) {
        return fetchAll(sql, {toSql(arguments)...});
    }
    template <class... A> [[nodiscard]] std::optional<Row> row(std::string_view sql, const A&... arguments) {
        return fetchOne(sql, {toSql(arguments)...});
    }

    [[nodiscard]] int64_t lastInsertedRowId() const;
    [[nodiscard]] bool isInTransaction() const;
    [[nodiscard]] sqlite3* handle() const noexcept { return db_; }

    // Throws the connection's last error as DatabaseError, prefixed with what was being done.
    [[noreturn]] void fail(int code, std::string_view doing) const;

private:
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };

    explicit Connection(sqlite3* db) noexcept : db_(db) {}
    sqlite3_stmt* preparedStatement(std::string_view sql);
    void close() noexcept;
    template <class OnRow>
    void forEachRow(std::string_view sql, const std::vector<SqlValue>& arguments, OnRow onRow);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, Statement, TextHash, std::equal_to<>> statements_;
};

} // namespace keystrel
