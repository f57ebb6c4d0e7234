#include "AppSynchronisers.h"

#include "QtSyncLog.h"

namespace keystrel {

AppSynchronisers::AppSynchronisers(Setup setup, SyncStatus& status)
    : m_session(setup.session),
      m_races(setup.database, *m_session, setup.signer, std::move(setup.languageName), qtSyncLog(&status)),
      m_texts(setup.database, *m_session, std::move(setup.languages), qtSyncLog(&status)),
      m_albums(setup.database, *m_session, qtSyncLog(&status)),
      m_entitlements(setup.database, *m_session, setup.signer, setup.rewardMarkers, qtSyncLog(&status)),
      m_raceBridge(m_races, SyncKind::races, status), m_textBridge(m_texts, SyncKind::texts, status),
      m_albumBridge(m_albums, SyncKind::albums, status),
      m_entitlementBridge(m_entitlements, SyncKind::entitlements, status) {}

AppSynchronisers::~AppSynchronisers() {
    stop();
}

void AppSynchronisers::stop() {
    m_races.stop();
    m_texts.stop();
    m_albums.stop();
    m_entitlements.stop();
}

} // namespace keystrel
