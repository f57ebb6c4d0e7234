/*
 * Supplies the pause between two tries of a page and the two tests that sort a failure by its
 * dynamic type: try the page again, or drop a single record.
 */
#include "sync/PagedPull.h"

#include "api/APIError.h"
#include "data/db/DatabaseError.h"

#include <condition_variable>
#include <mutex>

namespace keystrel {

RetryWait sleepingRetryWait() {
    return [](std::chrono::milliseconds delay, std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        // The predicate stays false, so only the elapsed delay or a stop request ends the wait;
        // nothing notifies `never`.
        never.wait_for(lock, stop, delay, [] { return false; });
    };
}

bool isWorthRetrying(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const APIError*>(&error)) {
        return failure->isTransient() && failure->kind() != APIError::Case::offline;
    }
    return dynamic_cast<const Cancelled*>(&error) == nullptr;
}

bool isRefusedRecord(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const DatabaseError*>(&error)) {
        return failure->kind() == DatabaseError::Kind::encoding;
    }
    return dynamic_cast<const std::invalid_argument*>(&error) != nullptr;
}

} // namespace keystrel
