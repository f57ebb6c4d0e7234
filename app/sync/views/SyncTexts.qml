pragma Singleton
import QtQuick
import Keystrel.Sync

// The symbol and the sentence of each sync state.
QtObject {
    function symbol(state) {
        switch (state) {
        case SyncStatus.Offline:
        case SyncStatus.Unreachable:
            return "wifi.slash"
        case SyncStatus.Syncing:
            return "arrow.triangle.2.circlepath"
        case SyncStatus.KeyringLocked:
            return "lock.fill"
        case SyncStatus.Failed:
            return "exclamationmark.icloud"
        case SyncStatus.Synced:
            return "checkmark.icloud"
        case SyncStatus.Waiting:
            return "icloud.and.arrow.up"
        }
        return "icloud.slash"
    }

    // `retryIn` is the wait before the next try, in words ("1 min"); `refused` the races the server refused.
    function sentence(state, waiting, retryIn, refused) {
        switch (state) {
        case SyncStatus.KeyringLocked:
            return qsTr("Your keyring is locked — unlock it to sync")
        case SyncStatus.Unreachable:
            return retryIn ? qsTr("Can't reach the server — trying again in %1").arg(retryIn)
                           : qsTr("Can't reach the server")
        case SyncStatus.Off:
            return qsTr("Sync is off")
        case SyncStatus.NotOnServer:
            return qsTr("Not syncing: no account on the server")
        case SyncStatus.Offline:
            return qsTr("Offline: changes will sync when you're back online")
        case SyncStatus.Syncing:
            return qsTr("Syncing data…")
        case SyncStatus.Failed:
            return qsTr("Last sync did not finish")
        case SyncStatus.Synced:
            return refused > 0 ? qsTr("%n race(s) refused by the server", "", refused)
                               : qsTr("Everything is synced")
        }
        return qsTr("%n change(s) waiting to sync", "", waiting)
    }
}
