#pragma once

#include "api/auth/AuthSession.h"
#include "api/ranked/ServerText.h"
#include "data/AppDatabase.h"
#include "data/db/Date.h"
#include "data/records/TypingText.h"
#include "sync/PagedPull.h"
#include "sync/SingleFlight.h"
#include "sync/SyncHealth.h"
#include "sync/SyncLog.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>

namespace keystrel {

// Keeps the user's texts and the service's text feed in step with the local database: the pull reads the
// feed page by page from a cursor kept per account, inserting new texts and applying deletions; the push
// sends the queued new texts and deletions one request each. A run pulls and then always pushes.
class TextSync {
public:
    using Languages = std::set<std::string, std::less<>>;

    struct Report {
        int64_t pulled = 0;
        int64_t created = 0;
        int64_t deleted = 0;
        int64_t refused = 0;
        SyncHealth health;

        Report& operator+=(const Report& later) {
            pulled += later.pulled;
            created += later.created;
            deleted += later.deleted;
            refused += later.refused;
            health += later.health;
            return *this;
        }
        friend bool operator==(const Report&, const Report&) = default;
    };

    // Texts of other languages than `languages` are not taken from the service.
    TextSync(std::shared_ptr<AppDatabase> database, AuthSession& session, Languages languages,
             SyncLog log = {}, RetryWait wait = sleepingRetryWait());

    // A pull and then a push.
    std::shared_future<Report> sync() { return flight_.sync(); }
    std::shared_future<Report> push() { return flight_.push(); }
    [[nodiscard]] std::optional<std::shared_future<Report>> running() const { return flight_.running(); }
    void whenFinished(std::function<void()> done) { flight_.whenFinished(std::move(done)); }
    void stop() { flight_.stop(); }

    // Called on the worker after a pull that changed local texts. Set before the first request.
    void setOnImported(std::function<void()> onImported) { onImported_ = std::move(onImported); }
    // Hears each pass's report, on the worker.
    void setPassEnded(std::function<void(const Report&)> passEnded) {
        flight_.setPassEnded(std::move(passEnded));
    }

    // The local text of a text from the service (a pulled text, a ranked race's text, an album step):
    // nothing when its language is not one of `languages` (exact codes) or it is a single-word text. An
    // empty author becomes "Unknown"; a text without a creation date is dated `now`. Sector starts that lie
    // outside the text, or do not come after the one before, are left out.
    [[nodiscard]] static std::optional<TypingText>
    makeLocalText(const ServerText& text, const Languages& languages, Date now = systemNow());

private:
    struct PullResult {
        PullOutcome outcome;
        bool changed = false;
    };

    SingleFlight<Report>::Pass pass(bool pull, std::stop_token stop);
    [[nodiscard]] PullResult pullChanges(const std::stop_token& stop);
    void pushChanges(Report& report, const std::stop_token& stop);

    std::shared_ptr<AppDatabase> database_;
    AuthSession& session_;
    Languages languages_;
    SyncLog log_;
    RetryWait wait_;
    std::function<void()> onImported_;
    // Last, so that its worker stops before anything it uses goes away.
    SingleFlight<Report> flight_;
};

} // namespace keystrel
