#pragma once

#include "data/db/Connection.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace keystrel {

// The open database: one writer connection that serializes writes in arrival order and, for a file,
// a write-ahead-log pool of reader connections that read concurrently with each other and with a write.
// An in-memory database has one connection for both. Thread-safe: each connection, with the statements
// it keeps prepared, is used by one thread at a time, the writer under the write lock and a reader from
// taking it out of the pool until it goes back.
class DatabaseWriter {
public:
    static constexpr int defaultMaximumReaders = 5;

    // Opens or creates the file in write-ahead-log mode (foreign keys on, synchronous NORMAL).
    static std::unique_ptr<DatabaseWriter> openFile(const std::filesystem::path& path,
                                                    int maximumReaders = defaultMaximumReaders);
    static std::unique_ptr<DatabaseWriter> openInMemory();

    DatabaseWriter(const DatabaseWriter&) = delete;
    DatabaseWriter& operator=(const DatabaseWriter&) = delete;

    // Runs `body` in one read transaction, which sees one committed state of the database.
    template <class F> auto read(F&& body) -> std::invoke_result_t<F, Connection&> {
        return withResult<std::invoke_result_t<F, Connection&>>(
            [&](const std::function<void(Connection&)>& run) { readTransaction(run); }, body);
    }

    // Runs `body` in one write transaction: committed when it returns, rolled back when it throws.
    template <class F> auto write(F&& body) -> std::invoke_result_t<F, Connection&> {
        return withResult<std::invoke_result_t<F, Connection&>>(
            [&](const std::function<void(Connection&)>& run) { writeTransaction(run); }, body);
    }

    // Runs `body` on the writer connection outside any transaction, with no other write running; for
    // work that manages its own transactions (migrations).
    void withWriterConnection(const std::function<void(Connection&)>& body);

    [[nodiscard]] bool isInMemory() const noexcept { return !path_; }

private:
    DatabaseWriter(Connection writer, std::optional<std::filesystem::path> path, int maximumReaders);

    template <class R, class Runner, class F> static R withResult(Runner runner, F& body) {
        if constexpr (std::is_void_v<R>) {
            runner([&](Connection& connection) { body(connection); });
        } else {
            std::optional<R> result;
            runner([&](Connection& connection) { result.emplace(body(connection)); });
            return std::move(*result);
        }
    }

    void readTransaction(const std::function<void(Connection&)>& body);
    void writeTransaction(const std::function<void(Connection&)>& body);
    static void inTransaction(Connection& connection, const char* begin,
                              const std::function<void(Connection&)>& body);

    Connection acquireReader();
    void releaseReader(Connection reader);

    std::mutex writeMutex_;
    Connection writer_;
    std::optional<std::filesystem::path> path_;

    int maximumReaders_;
    int openReaders_ = 0;
    std::vector<Connection> idleReaders_;
    std::mutex readersMutex_;
    std::condition_variable readerReleased_;
};

} // namespace keystrel
