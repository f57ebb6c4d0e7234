#pragma once

#include "data/db/Row.h"
#include "data/db/SqlValue.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace keystrel {

// One SQLite connection. Statements take their values as bound positional arguments only; SQL text is
// never built from values. Every failure throws DatabaseError.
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
    explicit Connection(sqlite3* db) noexcept : db_(db) {}
    template <class OnRow>
    void forEachRow(std::string_view sql, const std::vector<SqlValue>& arguments, OnRow onRow);

    sqlite3* db_ = nullptr;
};

} // namespace keystrel
