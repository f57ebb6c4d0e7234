import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Sync

// The facts behind the sync state, built when the popover opens, and "Sync Now". A fact's name and value
// share its row, each wrapping within its part of the 300 points, in every language.
ColumnLayout {
    id: root

    // The SyncStatus shown.
    required property SyncStatus status
    required property string sentence
    required property string symbol

    width: 300
    spacing: 12

    // The caption role is the platform's callout size. The name takes what it needs, at most half the row;
    // the value takes the rest, at the row's trailing edge. Anchors rather than a row layout: each part's
    // height follows the lines its width wraps it to.
    component SyncFact: Item {
        id: fact

        // Names the parts for the tests: "<name>Label" and "<name>Value".
        required property string name
        required property string label
        required property string value

        Layout.fillWidth: true
        implicitHeight: Math.max(factLabel.implicitHeight, factValue.implicitHeight)

        RoleText {
            id: factLabel
            objectName: fact.name + "Label"
            anchors.left: parent.left
            anchors.top: parent.top
            width: Math.min(implicitWidth, (fact.width - 8) / 2)
            role: "caption"
            text: fact.label
            wrapMode: Text.WordWrap
        }
        RoleText {
            id: factValue
            objectName: fact.name + "Value"
            anchors.right: parent.right
            anchors.top: parent.top
            width: fact.width - factLabel.width - 8
            role: "caption"
            tint: ColorTokens.label
            monospacedDigits: true
            text: fact.value
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignRight
        }
    }

    Item {
        Layout.preferredHeight: 4
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 8

        SymbolImage {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: root.symbol
            color: ColorTokens.label
        }
        RoleText {
            objectName: "syncSentence"
            Layout.fillWidth: true
            role: "bodyStrong"
            text: root.sentence
            wrapMode: Text.WordWrap
        }
    }

    // A copy without a service has no server, nothing waits for one, and there is nothing to sync now.
    RoleText {
        objectName: "keptHere"
        visible: !root.status.isEnabled
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        role: "caption"
        text: qsTr("This copy of Keystrel has no sync service: everything is kept on this computer.")
        wrapMode: Text.WordWrap
    }

    ColumnLayout {
        visible: root.status.isEnabled
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 4

        SyncFact {
            name: "server"
            label: qsTr("Server")
            value: root.status.serverName
        }
        SyncFact {
            name: "lastSynced"
            label: qsTr("Last synced")
            value: root.status.lastSyncedText
        }
        SyncFact {
            name: "waiting"
            label: qsTr("Waiting")
            value: root.status.pending === 0 ? qsTr("Nothing")
                                             : Number(root.status.pending).toLocaleString(Qt.locale(), "f", 0)
        }
        SyncFact {
            name: "kept"
            visible: root.status.kept > 0
            label: qsTr("Kept on this computer")
            value: qsTr("%n change(s) this copy cannot send", "", root.status.kept)
        }
        SyncFact {
            name: "refused"
            visible: root.status.refused > 0
            label: qsTr("Refused by the server")
            value: qsTr("%n race(s), kept on this computer", "", root.status.refused)
        }
    }

    AccentButtonStyle {
        id: syncNow
        objectName: "syncNowButton"
        visible: root.status.isEnabled
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 16
        text: qsTr("Sync Now")
        enabled: root.status.canSyncNow
        onClicked: root.status.syncNow()
    }

    Item {
        Layout.preferredHeight: 4
    }
}
