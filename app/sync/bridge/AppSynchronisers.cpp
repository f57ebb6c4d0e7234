/*
 * Builds the four synchronisers over one shared database and session, wraps each in a bridge that
 * reports to the sync status, and stops them together.
 */
#include "AppSynchronisers.h"

#include "QtSyncLog.h"

namespace keystrel {

// Members are initialised in declaration order: the session before the synchronisers that refer to
// it, and these before their bridges.
AppSynchronisers::AppSynchronisers(Setup setup, SyncStatus& status)
    : session_(setup.session),
      races_(setup.database, *session_, setup.signer, std::move(setup.languageName), qtSyncLog(&status)),
      texts_(setup.database, *session_, std::move(setup.languages), qtSyncLog(&status)),
      albums_(setup.database, *session_, qtSyncLog(&status)),
      entitlements_(setup.database, *session_, setup.signer, setup.rewardMarkers, qtSyncLog(&status)),
      raceBridge_(races_, SyncKind::races, status), textBridge_(texts_, SyncKind::texts, status),
      albumBridge_(albums_, SyncKind::albums, status),
      entitlementBridge_(entitlements_, SyncKind::entitlements, status) {}

AppSynchronisers::~AppSynchronisers() {
    // Runs before any member is destroyed, so the workers end while the bridges still exist.
    stop();
}

void AppSynchronisers::stop() {
    races_.stop();
    texts_.stop();
    albums_.stop();
    entitlements_.stop();
}

} // namespace keystrel
