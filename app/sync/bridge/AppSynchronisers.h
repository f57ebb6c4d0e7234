#pragma once

#include "SynchroniserBridge.h"
#include "sync/AlbumSync.h"
#include "sync/EntitlementSync.h"
#include "sync/RaceSync.h"
#include "sync/TextSync.h"

#include <memory>
#include <optional>

namespace keystrel {

class SyncStatus;

// The application's race, text, album and reward synchronisers, each on its own worker, with the bridges that
// hand them to the shell's sync pass and tell the sync status how each pass went. Made once at start-up;
// the workers stop, ending the runs in progress, before the database and the session they use go.
class AppSynchronisers {
public:
    struct Setup {
        std::shared_ptr<AppDatabase> database;
        std::shared_ptr<AuthSession> session;
        std::optional<RaceSigner> signer;
        std::optional<RewardPayloadMarkers> rewardMarkers;
        // The display name of a language code.
        std::function<std::string(const std::string&)> languageName;
        // The languages whose texts are taken from the service.
        TextSync::Languages languages;
    };

    AppSynchronisers(Setup setup, SyncStatus& status);
    ~AppSynchronisers();

    AppSynchronisers(const AppSynchronisers&) = delete;
    AppSynchronisers& operator=(const AppSynchronisers&) = delete;

    [[nodiscard]] RaceSync& races() noexcept { return races_; }
    [[nodiscard]] TextSync& texts() noexcept { return texts_; }
    [[nodiscard]] AlbumSync& albums() noexcept { return albums_; }
    [[nodiscard]] EntitlementSync& entitlements() noexcept { return entitlements_; }

    // The shell's view of each.
    [[nodiscard]] Synchronising& raceSynchroniser() noexcept { return raceBridge_; }
    [[nodiscard]] Synchronising& textSynchroniser() noexcept { return textBridge_; }
    [[nodiscard]] Synchronising& albumSynchroniser() noexcept { return albumBridge_; }
    [[nodiscard]] Synchronising& entitlementSynchroniser() noexcept { return entitlementBridge_; }

    // Ends the runs in progress at their next cancellation point and joins every worker; later requests
    // start nothing.
    void stop();

private:
    // Kept for as long as the synchronisers that use them.
    std::shared_ptr<AuthSession> session_;
    RaceSync races_;
    TextSync texts_;
    AlbumSync albums_;
    EntitlementSync entitlements_;
    SynchroniserBridge<RaceSync> raceBridge_;
    SynchroniserBridge<TextSync> textBridge_;
    SynchroniserBridge<AlbumSync> albumBridge_;
    SynchroniserBridge<EntitlementSync> entitlementBridge_;
};

} // namespace keystrel
