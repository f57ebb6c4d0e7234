/*
 * Opens SQLite databases and runs callers' functions inside transactions on them. The read and
 * write templates of the header end up in readTransaction and writeTransaction, which pick a
 * connection and its lock and leave BEGIN, COMMIT and ROLLBACK to inTransaction. Reads of a file
 * borrow a connection from a pool that grows on demand, while writes and in-memory reads share the
 * writer under writeMutex_. That mutex is not recursive, so a body must not start another write on
 * the same object.
 */
#include "data/db/DatabaseWriter.h"

#include <sqlite3.h>

namespace keystrel {

std::unique_ptr<DatabaseWriter> DatabaseWriter::openFile(const std::filesystem::path& path,
                                                         int maximumReaders) {
    Connection writer = Connection::openFile(path, Connection::Mode::readWrite);
    // SQLite opens a file it may not write read-only without a word; every save would then fail.
    if (sqlite3_db_readonly(writer.handle(), "main") == 1) {
        throw DatabaseError(DatabaseError::Kind::file,
                            "Opening " + path.string() + " failed: the file is read-only", SQLITE_READONLY);
    }
    const auto mode = writer.row("PRAGMA journal_mode = WAL");
    if (!mode || mode->optional<std::string>("journal_mode") != "wal") {
        throw DatabaseError(DatabaseError::Kind::sqlite,
                            "Switching " + path.string() + " to write-ahead logging failed");
    }
    // With a write-ahead log, NORMAL keeps the file consistent after a power loss, though the
    // latest commits may be lost.
    writer.execute("PRAGMA synchronous = NORMAL");
    return std::unique_ptr<DatabaseWriter>(new DatabaseWriter(std::move(writer), path, maximumReaders));
}

std::unique_ptr<DatabaseWriter> DatabaseWriter::openInMemory() {
    // The reader limit of 0 is never consulted, because without a path readTransaction stays on
    // the writer.
    return std::unique_ptr<DatabaseWriter>(new DatabaseWriter(Connection::openInMemory(), std::nullopt, 0));
}

DatabaseWriter::DatabaseWriter(Connection writer, std::optional<std::filesystem::path> path,
                               int maximumReaders)
    : writer_(std::move(writer)), path_(std::move(path)), maximumReaders_(maximumReaders) {}

void DatabaseWriter::withWriterConnection(const std::function<void(Connection&)>& body) {
    std::lock_guard lock(writeMutex_);
    body(writer_);
}

void DatabaseWriter::inTransaction(Connection& connection, const char* begin,
                                   const std::function<void(Connection&)>& body) {
    // BEGIN stands outside the try block: if it fails, no transaction of this call is open to roll
    // back.
    connection.execute(begin);
    try {
        body(connection);
        // COMMIT is inside the try block because it can fail and leave the transaction open, which
        // then needs the rollback too.
        connection.execute("COMMIT");
    } catch (...) {
        // SQLite may already have rolled back on its own (for example after a full disk).
        if (connection.isInTransaction()) {
            connection.execute("ROLLBACK");
        }
        throw;
    }
}

void DatabaseWriter::writeTransaction(const std::function<void(Connection&)>& body) {
    std::lock_guard lock(writeMutex_);
    // IMMEDIATE takes SQLite's write lock at the start, so a body that reads first cannot fail
    // later when it turns to writing.
    inTransaction(writer_, "BEGIN IMMEDIATE", body);
}

void DatabaseWriter::readTransaction(const std::function<void(Connection&)>& body) {
    if (isInMemory()) {
        std::lock_guard lock(writeMutex_);
        inTransaction(writer_, "BEGIN DEFERRED", body);
        return;
    }
    Connection reader = acquireReader();
    try {
        inTransaction(reader, "BEGIN DEFERRED", body);
    } catch (...) {
        // A failed body must still give its reader back, or the pool would lose one of its places
        // for good.
        releaseReader(std::move(reader));
        throw;
    }
    releaseReader(std::move(reader));
}

Connection DatabaseWriter::acquireReader() {
    std::unique_lock lock(readersMutex_);
    // openReaders_ counts idle and borrowed connections together. With a limit of 5 and all five
    // borrowed, a sixth reader waits here until one is released.
    readerReleased_.wait(lock, [this] { return !idleReaders_.empty() || openReaders_ < maximumReaders_; });
    if (!idleReaders_.empty()) {
        Connection reader = std::move(idleReaders_.back());
        idleReaders_.pop_back();
        return reader;
    }
    // The place is claimed before the lock is dropped, so threads opening files at the same time
    // cannot exceed the limit, and a slow open does not hold up the others.
    ++openReaders_;
    lock.unlock();
    try {
        return Connection::openFile(*path_, Connection::Mode::queryOnly);
    } catch (...) {
        lock.lock();
        --openReaders_;
        // The place given back may be what a waiting thread needs to open a connection of its own.
        readerReleased_.notify_one();
        throw;
    }
}

void DatabaseWriter::releaseReader(Connection reader) {
    {
        std::lock_guard lock(readersMutex_);
        idleReaders_.push_back(std::move(reader));
    }
    readerReleased_.notify_one();
}

} // namespace keystrel
