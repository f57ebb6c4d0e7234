#pragma once

#include "api/SyncServiceSupport.h"
#include "data/QueryFixture.h"
#include "data/queries/RaceQueryFixture.h"
#include "sync/SyncLog.h"

#include <mutex>
#include <string>
#include <vector>

namespace keystrel::testing {

// What the synchronisers logged and reported, from any thread.
class SyncRecorder {
public:
    struct Line {
        SyncLog::Level level;
        std::string message;
        bool operator==(const Line&) const = default;
    };

    [[nodiscard]] SyncLog log() {
        return {[this](SyncLog::Level level, const std::string& message) {
                    std::scoped_lock guard(mutex_);
                    lines_.push_back({level, message});
                },
                [this](const std::exception&, std::string_view context) {
                    std::scoped_lock guard(mutex_);
                    reported_.emplace_back(context);
                }};
    }
    [[nodiscard]] std::vector<std::string> lines(SyncLog::Level level) const {
        std::scoped_lock guard(mutex_);
        std::vector<std::string> found;
        for (const Line& line : lines_) {
            if (line.level == level) {
                found.push_back(line.message);
            }
        }
        return found;
    }
    [[nodiscard]] std::vector<std::string> errors() const { return lines(SyncLog::Level::error); }
    [[nodiscard]] std::vector<std::string> reported() const {
        std::scoped_lock guard(mutex_);
        return reported_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    std::vector<std::string> reported_;
};

// The api tests' session over the fake service, which also serves the race, text, album, reward and content
// endpoints; its guest is registered.
class ServiceWorld : public SyncServiceFixture {
public:
    ServiceWorld() { sync.answerRepeatedTextsAsConflicts(); }
    void TestBody() override {}

    // A session of its own that has no account yet.
    [[nodiscard]] std::unique_ptr<AuthSession> makeSessionWithoutAccount() {
        return std::make_unique<AuthSession>(makeClient(), otherCredentials, otherAccounts,
                                             GuestProfile{"Ada's PC", "GB"}, clock.clock(), mailDomain);
    }

    using SyncServiceFixture::clock;
    using SyncServiceFixture::content;
    using SyncServiceFixture::count;
    using SyncServiceFixture::guestEmail;
    using SyncServiceFixture::makeSession;
    using SyncServiceFixture::service;
    using SyncServiceFixture::session;
    using SyncServiceFixture::sync;

    MemoryCredentialStore otherCredentials;
    MemoryAccountStore otherAccounts;
};

// An in-memory database with the builders of the query tests' fixture `Database`, the fake service and a
// session that reaches it.
template <class Database> class SyncTestOn : public Database {
protected:
    // Made-up markers; the real ones live in the secrets file.
    static RacePayloadMarkers raceMarkers() {
        return *RacePayloadMarkers::of("<race-payload-v1>|", "|wpm", "_end-of-race");
    }
    static RewardPayloadMarkers rewardMarkers() {
        return *RewardPayloadMarkers::of("<reward-claim-v9>[", "|", "]end-of-test");
    }

    ServiceWorld world;
    FakeService& service = world.service;
    AuthSession& session = *world.session;
    SyncRecorder recorder;
};

using SyncTest = SyncTestOn<QueryTest>;

} // namespace keystrel::testing
