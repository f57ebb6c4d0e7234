#pragma once

#include "api/APIError.h"
#include "api/customization/CustomizationLoading.h"
#include "app/profile/session/AchievementsModel.h"
#include "app/profile/session/CustomizationModel.h"
#include "app/support/ToastQueue.h"
#include "core/Cancelled.h"
#include "data/AppDatabase.h"
#include "practice/PracticeTestSupport.h"

#include <deque>
#include <gtest/gtest.h>

namespace keystrel::testing {

// Countdowns that never end: the tests look at which toasts are on screen, not at their timers.
class StillCountdowns final : public ToastCountdowns {
public:
    void start(std::uint64_t, std::chrono::nanoseconds, std::function<void()>) override {}
    void cancel(std::uint64_t) override {}
};

// The service's customization as the tests script it: every call is recorded and answered by the next
// scripted answer (or throws it), the save by default keeping what was sent.
class ScriptedCustomization final : public CustomizationLoading {
public:
    ServerCustomization fetchCustomization(std::stop_token stop) override {
        ++fetches;
        if (stop.stop_requested()) {
            throw Cancelled();
        }
        if (fetchFails) {
            throw APIError::offline();
        }
        return remote;
    }

    ServerCustomization saveCustomization(const ServerCustomization& customization,
                                          std::stop_token stop) override {
        sent.push_back(customization);
        if (stop.stop_requested()) {
            throw Cancelled();
        }
        if (saveFails) {
            throw APIError::offline();
        }
        remote = customization;
        return customization;
    }

    std::vector<ServerCustomization> sent;
    int fetches = 0;
    ServerCustomization remote;
    bool saveFails = false;
    bool fetchFails = false;
};

// An in-memory database on a hand-moved clock, work that runs when the test says, and the toasts as a
// queue of the shell's.
class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        ensureGuiApplication();
        work->holding = true;
    }

    // The current account's totals and one recent speed per language, as its runs would have left them.
    void setStats(int64_t races, std::map<std::string, float> speeds = {}, int64_t streak = 0) const {
        database->write([&](Connection& db, Date now) {
            db.execute("DELETE FROM accountFigures", {});
            db.execute("DELETE FROM accountRecentRun", {});
            db.execute("INSERT INTO accountFigures (accountId, totalSessions, longestDaysStreak) VALUES "
                       "((SELECT accountId FROM syncAccount), ?, ?)",
                       {toSql(races), toSql(streak)});
            for (const auto& [code, speed] : speeds) {
                db.execute(
                    "INSERT INTO accountRecentRun (accountId, languageCode, isOffline, createdAt, wpm) "
                    "VALUES ((SELECT accountId FROM syncAccount), ?, 1, ?, ?)",
                    {toSql(code), toSql(now), toSql(speed)});
            }
        });
    }

    [[nodiscard]] std::vector<std::string> eventNames() const { return queuedEventNames(*telemetry); }

    // Runs the held work and delivers its results until no more work is waiting.
    void settle() const {
        do {
            work->release();
        } while (work->heldCount() > 0);
    }

    [[nodiscard]] BackgroundWork background() const { return BackgroundWork(work); }

    Date now{std::chrono::sys_days(std::chrono::year{2025} / 3 / 4) + std::chrono::hours(10)};
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory([this] { return now; });
    std::shared_ptr<HeldWork> work = std::make_shared<HeldWork>();
    StillCountdowns countdowns;
    ToastQueue toasts{[] { return std::chrono::nanoseconds(0); }, countdowns};
    std::shared_ptr<Telemetry> telemetry = quietTelemetry();
};

} // namespace keystrel::testing
