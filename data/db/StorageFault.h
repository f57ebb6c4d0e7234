#pragma once

#include <exception>

namespace keystrel {

// Why the database could not store something, in the terms a user acts on: free some space, give the file
// back its write permission, close the other program. `other` covers everything without such a remedy.
enum class StorageFault { diskFull, readOnly, diskError, damaged, busy, cannotOpen, newerDatabase, other };

// The fault behind an error of the data layer (any other error is `other`).
[[nodiscard]] StorageFault storageFault(const std::exception_ptr& error);
[[nodiscard]] StorageFault storageFault(int sqliteCode);

} // namespace keystrel
