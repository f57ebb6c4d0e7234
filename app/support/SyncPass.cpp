/*
 * Builds sync jobs from the synchronisers in the context and hands them to the status, which
 * decides whether they run. A full pass goes from the profile to the texts and then to the other
 * four; a local change or a reward leads to a push of one kind. Each job reports its end by
 * passing `done` along a chain of `whenFinished` calls, so nothing here blocks.
 */
#include "app/support/SyncPass.h"

#include <array>
#include <memory>

namespace keystrel {

namespace {

void whenFinished(Synchronising* synchroniser, std::function<void()> done) {
    if (synchroniser == nullptr) {
        done();
        return;
    }
    synchroniser->whenFinished(std::move(done));
}

// Waits for each synchroniser in turn, starting with the one at `next`.
void awaitInOrder(std::shared_ptr<std::array<Synchronising*, 4>> order, std::size_t next,
                  std::function<void()> done) {
    // With four entries, the call with `next` at 4 finds nothing left to await and ends the job.
    // An entry that ended earlier, while another was awaited, passes on at once, so the whole wait
    // lasts as long as the slowest.
    if (next == order->size()) {
        done();
        return;
    }
    whenFinished((*order)[next], [order, next, done = std::move(done)]() mutable {
        awaitInOrder(order, next + 1, std::move(done));
    });
}

} // namespace

void SyncPass::runAllSyncs() {
    auto startPass = [this] { run([this](std::function<void()> done) { syncEverything(std::move(done)); }); };
    if (context_.account == nullptr) {
        startPass();
        return;
    }
    // The lock state is read inside the callback because it describes the refresh that has just
    // ended.
    context_.account->syncProfile([this, startPass] {
        if (!context_.account->isKeyringLocked()) {
            startPass();
        }
    });
}

void SyncPass::syncEverything(std::function<void()> done) {
    if (context_.texts != nullptr) {
        context_.texts->sync();
    }
    whenFinished(context_.texts, [this, done = std::move(done)]() mutable {
        auto order = std::make_shared<std::array<Synchronising*, 4>>(
            std::array{context_.races, context_.albums, context_.entitlements, context_.customization});
        // All four are started before the first wait, so they overlap. Waiting must come after
        // `sync()`: a synchroniser with no running task reports its end at once.
        for (Synchronising* synchroniser : *order) {
            if (synchroniser != nullptr) {
                synchroniser->sync();
            }
        }
        awaitInOrder(order, 0, std::move(done));
    });
}

SyncJob SyncPass::pushJob(SyncKind kind) {
    return [this, kind](std::function<void()> done) {
        // Looked up when the job runs, not when it is made.
        Synchronising* synchroniser = this->synchroniser(kind);
        if (synchroniser != nullptr) {
            synchroniser->push();
        }
        whenFinished(synchroniser, std::move(done));
    };
}

void SyncPass::handleLocalChange(const std::function<void()>& hook, SyncKind kind) {
    if (hook) {
        hook();
    }
    if (context_.status != nullptr) {
        context_.status->countPending();
    }
    run(pushJob(kind));
}

void SyncPass::handleRewardsGranted() {
    run(pushJob(SyncKind::entitlements));
}

void SyncPass::handleAccountChange(const std::function<void()>& reloadAnnouncements) {
    runAllSyncs();
    if (reloadAnnouncements) {
        reloadAnnouncements();
    }
}

Synchronising* SyncPass::synchroniser(SyncKind kind) const {
    switch (kind) {
    case SyncKind::races:
        return context_.races;
    case SyncKind::albums:
        return context_.albums;
    case SyncKind::entitlements:
        return context_.entitlements;
    case SyncKind::texts:
        break;
    }
    // Texts leave the switch by `break`, so each path returns a value.
    return context_.texts;
}

void SyncPass::run(SyncJob job) const {
    if (context_.status != nullptr) {
        context_.status->run(std::move(job));
    }
}

} // namespace keystrel
