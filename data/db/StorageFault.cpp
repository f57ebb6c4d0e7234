/*
 * Sorts failures into the few StorageFault values. SQLite codes are mapped directly, exceptions
 * are first unwrapped to their kind and code, and fileError gives file system errors a SQLite code
 * so that they later pass through the same mapping.
 */
#include "data/db/StorageFault.h"

#include "data/db/DatabaseError.h"

#include <cerrno>
#include <sqlite3.h>

namespace keystrel {

StorageFault storageFault(int sqliteCode) {
    // Extended codes keep the primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    switch (sqliteCode & 0xff) {
    case SQLITE_FULL:
        return StorageFault::diskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return StorageFault::readOnly;
    case SQLITE_IOERR:
        return StorageFault::diskError;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StorageFault::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StorageFault::busy;
    case SQLITE_CANTOPEN:
        return StorageFault::cannotOpen;
    default:
        return StorageFault::other;
    }
}

StorageFault storageFault(const std::exception_ptr& error) {
    // An exception_ptr can't be inspected directly, so it is rethrown to be caught by type. A null
    // pointer skips the throw and ends as `other`.
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const DatabaseError& failure) {
        switch (failure.kind()) {
        case DatabaseError::Kind::sqlite:
        case DatabaseError::Kind::file:
            return storageFault(failure.sqliteCode());
        case DatabaseError::Kind::newerDatabase:
            return StorageFault::newerDatabase;
        default:
            return StorageFault::other;
        }
    } catch (...) {
    }
    return StorageFault::other;
}

DatabaseError fileError(const std::string& doing, const std::error_code& error) {
    const int code = error.value() == ENOSPC || error.value() == EDQUOT ? SQLITE_FULL
                     : error.value() == EACCES || error.value() == EROFS || error.value() == EPERM
                         ? SQLITE_READONLY
                         : SQLITE_CANTOPEN;
    return DatabaseError(DatabaseError::Kind::file, doing + " failed: " + error.message(), code);
}

} // namespace keystrel
