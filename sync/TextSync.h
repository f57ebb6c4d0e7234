#pragma once

#include "api/auth/AuthSession.h"
#include "api/ranked/ServerText.h"
#include "data/AppDatabase.h"
#include "data/db/Date.h"
#include "data/records/TypingText.h"
#include "sync/PagedPull.h"
#include "sync/SyncHealth.h"
#include "sync/SyncLog.h"
#include "sync/Synchroniser.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>

namespace keystrel {

// What one run of the text sync did.
struct TextSyncReport {
    int64_t pulled = 0;
    int64_t created = 0;
    int64_t deleted = 0;
    int64_t refused = 0;
    SyncHealth health;

    TextSyncReport& operator+=(const TextSyncReport& later) {
        pulled += later.pulled;
        created += later.created;
        deleted += later.deleted;
        refused += later.refused;
        health += later.health;
        return *this;
    }
    friend bool operator==(const TextSyncReport&, const TextSyncReport&) = default;
};

// Keeps the user's texts and the service's text feed in step with the local database: the pull reads the
// feed page by page from a cursor kept per account, inserting new texts and applying deletions; the push
// sends the queued new texts and deletions one request each. A run pulls and then always pushes.
class TextSync final : public Synchroniser<TextSyncReport> {
public:
    using Languages = std::set<std::string, std::less<>>;

    using Report = TextSyncReport;

    // Texts of other languages than `languages` are not taken from the service.
    TextSync(std::shared_ptr<AppDatabase> database, AuthSession& session, Languages languages,
             SyncLog log = {}, RetryWait wait = sleepingRetryWait());
    ~TextSync() override { stop(); }

    // Called on the worker after a pull that changed local texts. Set before the first request.
    void setOnImported(std::function<void()> onImported) { onImported_ = std::move(onImported); }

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

    SingleFlight<Report>::Pass pass(bool pull, std::stop_token stop) override;
    [[nodiscard]] PullResult pullChanges(const std::stop_token& stop);
    void pushChanges(Report& report, const std::stop_token& stop);

    std::shared_ptr<AppDatabase> database_;
    AuthSession& session_;
    Languages languages_;
    SyncLog log_;
    RetryWait wait_;
    std::function<void()> onImported_;
};

} // namespace keystrel
