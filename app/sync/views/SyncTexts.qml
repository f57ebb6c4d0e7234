pragma Singleton
import QtQuick
import Keystrel.Sync

// The symbol and the sentence of each sync state.
QtObject {
    function symbol(state) {
        switch (state) {
        case SyncStatus.Offline:
            return "wifi.slash"
        case SyncStatus.Syncing:
            return "arrow.triangle.2.circlepath"
        case SyncStatus.Failed:
            return "exclamationmark.icloud"
        case SyncStatus.Synced:
            return "checkmark.icloud"
        case SyncStatus.Waiting:
            return "icloud.and.arrow.up"
        }
        return "icloud.slash"
    }

    function sentence(state, waiting) {
        switch (state) {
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
            return qsTr("Everything is synced")
        }
        return qsTr("%n change(s) waiting to sync", "", waiting)
    }
}
