#pragma once

#include "api/client/AnswerBounds.h"
#include "api/formats/SyncPage.h"
#include "core/Cancelled.h"
#include "data/db/Date.h"
#include "sync/SyncLog.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

namespace keystrel {

// Waits between two tries of a page; it returns early when `stop` is triggered.
using RetryWait = std::function<void(std::chrono::milliseconds, std::stop_token)>;
[[nodiscard]] RetryWait sleepingRetryWait();

// Whether a failed page is worth asking for again at once: a request that got no answer or a 5xx that
// could not be read, and any failure that is not the service's (a database that was busy); never a
// cancellation, a refusal or a lost connection.
[[nodiscard]] bool isWorthRetrying(const std::exception& error);

// A `syncDate` this far ahead of the clock is the service's mistake and moves no cursor.
inline constexpr std::chrono::hours syncDateLead{24};

// How one pull by cursor went.
struct PullOutcome {
    int64_t stored = 0;
    // Every page was read and stored, and the cursor moved past them.
    bool complete = false;
    // A failure was logged.
    bool failed = false;
};

// The pull that the race and text syncs share: pages of 100 from one start date, followed by continuation
// token, each stored as it comes. The cursor moves once, after the last page is stored, to the latest
// `syncDate` of every page (pages need not come in date order, so moving it page by page and then failing
// would skip records). A page that fails is tried again after 1 s, then 2 s, when the failure is worth it;
// the third failure in a row, a failure not worth retrying, or a continuation token that came before in the
// pass ends the pull as failed. Failures are logged as "<failed> (<count>): <error>" and reported with
// `failed` as the context.
template <class Item> class PagedPull {
public:
    using Fetch = std::function<SyncPage<Item>(Date start, const std::optional<std::string>& token,
                                               std::stop_token stop)>;
    // Stores one page and returns how many records were new; it may throw.
    using Store = std::function<int64_t(const SyncPage<Item>& page)>;
    using Advance = std::function<void(Date cursor)>;

    static constexpr int64_t pageSize = 100;
    static constexpr int maximumFailures = 3;

    PagedPull(std::string failed, const SyncLog& log, RetryWait wait)
        : failed_(std::move(failed)), log_(log), wait_(std::move(wait)) {}

    PullOutcome run(Date start, Date now, const Fetch& fetch, const Store& store, const Advance& advance,
                    const std::stop_token& stop) const {
        // What reading the pages freed, their records and the reasons for those left out, goes back to the
        // system when the pull ends.
        const AnswerMemory memory;
        PullOutcome outcome;
        std::optional<std::string> token;
        std::set<std::string, std::less<>> usedTokens;
        std::optional<Date> latest;
        int failures = 0;
        for (;;) {
            try {
                const SyncPage<Item> page = fetch(start, token, stop);
                outcome.stored += store(page);
                for (const Item& item : page.items) {
                    if (item.syncDate && *item.syncDate <= now + syncDateLead &&
                        (!latest || *item.syncDate > *latest)) {
                        latest = item.syncDate;
                    }
                }
                failures = 0;
                if (page.hasMore()) {
                    if (!usedTokens.insert(*page.continuationToken).second) {
                        log_.error(failed_ + ": the service sent a continuation token a second time.");
                        outcome.failed = true;
                        return outcome;
                    }
                    token = page.continuationToken;
                    continue;
                }
                if (latest) {
                    advance(*latest);
                }
                outcome.complete = true;
                return outcome;
            } catch (const Cancelled&) {
                return outcome;
            } catch (const std::exception& error) {
                ++failures;
                log_.failure(failed_ + " (" + std::to_string(failures) + "): " + error.what(), failed_,
                             error);
                if (failures >= maximumFailures || !isWorthRetrying(error)) {
                    outcome.failed = true;
                    return outcome;
                }
            }
            wait_(std::chrono::seconds(failures), stop);
            if (stop.stop_requested()) {
                return outcome;
            }
        }
    }

private:
    std::string failed_;
    const SyncLog& log_;
    RetryWait wait_;
};

} // namespace keystrel

namespace keystrel {

// Whether the database refused the record itself (a figure not finite, a text that is not UTF-8), which no
// retry can mend, rather than failed to store it.
[[nodiscard]] bool isRefusedRecord(const std::exception& error);

// Stores the records of one page with `import`, which stores all or nothing. When it refuses a record
// (`isRefusedRecord`), the page is stored record by record and each refused one is skipped with a warning
// naming `what`, so that one bad record cannot hold the pull back for ever. Other failures are passed on.
template <class Record, class Import>
int64_t importEach(const std::vector<Record>& records, const Import& import, const SyncLog& log,
                   const std::string& what) {
    try {
        return import(records);
    } catch (const std::exception& error) {
        if (!isRefusedRecord(error)) {
            throw;
        }
    }
    int64_t stored = 0;
    for (const Record& record : records) {
        try {
            stored += import(std::vector<Record>{record});
        } catch (const std::exception& error) {
            if (!isRefusedRecord(error)) {
                throw;
            }
            log.warning("Skipping " + what + " that cannot be stored: " + error.what());
        }
    }
    return stored;
}

} // namespace keystrel
