#pragma once

#include "MainThread.h"
#include "app/support/SyncPass.h"
#include "app/sync/status/SyncStatus.h"

#include <functional>
#include <utility>

namespace keystrel {

// The shell's view of one synchroniser of sync/: its requests go straight to it, and what it tells on its
// worker (the end of a run, each pass's outcome for the sync status) reaches the main thread.
template <class Synchroniser> class SynchroniserBridge final : public Synchronising {
public:
    SynchroniserBridge(Synchroniser& synchroniser, SyncKind kind, SyncStatus& status)
        : synchroniser_(synchroniser), status_(status) {
        synchroniser_.setPassEnded([status = QPointer<SyncStatus>(&status), kind](const auto& report) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [status, kind, health = report.health] {
                    if (status) {
                        status->recordPass(kind, health);
                    }
                },
                Qt::QueuedConnection);
        });
    }
    ~SynchroniserBridge() override { synchroniser_.setPassEnded({}); }

    SynchroniserBridge(const SynchroniserBridge&) = delete;
    SynchroniserBridge& operator=(const SynchroniserBridge&) = delete;

    void sync() override { synchroniser_.sync(); }
    void push() override { synchroniser_.push(); }
    void whenFinished(std::function<void()> done) override {
        synchroniser_.whenFinished(onMainThread(&status_, std::move(done)));
    }

private:
    Synchroniser& synchroniser_;
    SyncStatus& status_;
};

} // namespace keystrel
