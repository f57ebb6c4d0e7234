#pragma once

#include "data/db/DatabaseError.h"

#include <exception>
#include <string>
#include <system_error>

namespace keystrel {

// Why the database could not store something, in the terms a user acts on: free some space, give the file
// back its write permission, close the other program. `other` covers everything without such a remedy.
enum class StorageFault { diskFull, readOnly, diskError, damaged, busy, cannotOpen, newerDatabase, other };

// The fault behind an error of the data layer (any other error is `other`).
[[nodiscard]] StorageFault storageFault(const std::exception_ptr& error);
[[nodiscard]] StorageFault storageFault(int sqliteCode);

// A file or folder of the database's that could not be made or written, as DatabaseError (file) with the
// SQLite code of its cause (no space, no permission, anything else), so that the user is told it in plain
// words: "Doing X failed: <cause>".
[[nodiscard]] DatabaseError fileError(const std::string& doing, const std::error_code& error);

} // namespace keystrel
