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

    [[nodiscard]] RaceSync& races() noexcept { return m_races; }
    [[nodiscard]] TextSync& texts() noexcept { return m_texts; }
    [[nodiscard]] AlbumSync& albums() noexcept { return m_albums; }
    [[nodiscard]] EntitlementSync& entitlements() noexcept { return m_entitlements; }

    // The shell's view of each.
    [[nodiscard]] Synchronising& raceSynchroniser() noexcept { return m_raceBridge; }
    [[nodiscard]] Synchronising& textSynchroniser() noexcept { return m_textBridge; }
    [[nodiscard]] Synchronising& albumSynchroniser() noexcept { return m_albumBridge; }
    [[nodiscard]] Synchronising& entitlementSynchroniser() noexcept { return m_entitlementBridge; }

    // Ends the runs in progress at their next cancellation point and joins every worker; later requests
    // start nothing.
    void stop();

private:
    // Kept for as long as the synchronisers that use them.
    std::shared_ptr<AuthSession> m_session;
    RaceSync m_races;
    TextSync m_texts;
    AlbumSync m_albums;
    EntitlementSync m_entitlements;
    SynchroniserBridge<RaceSync> m_raceBridge;
    SynchroniserBridge<TextSync> m_textBridge;
    SynchroniserBridge<AlbumSync> m_albumBridge;
    SynchroniserBridge<EntitlementSync> m_entitlementBridge;
};

} // namespace keystrel
