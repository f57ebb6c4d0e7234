import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// The facts behind the sync state, built when the popover opens, and "Sync Now". A fact's name and value
// share its row, each wrapping within its part of the 300 points, in every language.
ColumnLayout {
    id: root

    // The SyncStatus shown, or the tests' stand-in for it.
    required property var status
    required property string sentence
    required property string symbol

    width: 300
    spacing: 12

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

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        spacing: 4

        Repeater {
            model: [
                { "name": "server", "label": qsTr("Server"), "value": root.status.serverName },
                { "name": "lastSynced", "label": qsTr("Last synced"), "value": root.status.lastSyncedText },
                { "name": "waiting", "label": qsTr("Waiting"),
                  "value": root.status.pending === 0 ? qsTr("Nothing") : Number(root.status.pending).toLocaleString(Qt.locale(), "f", 0) }
            ].concat(root.status.kept > 0 ? [
                { "name": "kept", "label": qsTr("Kept on this computer"),
                  "value": qsTr("%n change(s) this copy cannot send", "", root.status.kept) }
            ] : []).concat(root.status.refused > 0 ? [
                { "name": "refused", "label": qsTr("Refused by the server"),
                  "value": qsTr("%n race(s), kept on this computer", "", root.status.refused) }
            ] : [])

            // The caption role is the platform's callout size. The name takes what it needs, at most half
            // the row; the value takes the rest, at the row's trailing edge. Anchors rather than a row
            // layout: each part's height follows the lines its width wraps it to.
            Item {
                id: fact
                required property var modelData

                Layout.fillWidth: true
                implicitHeight: Math.max(label.implicitHeight, value.implicitHeight)

                RoleText {
                    id: label
                    objectName: fact.modelData.name + "Label"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    width: Math.min(implicitWidth, (fact.width - 8) / 2)
                    role: "caption"
                    text: fact.modelData.label
                    wrapMode: Text.WordWrap
                }
                RoleText {
                    id: value
                    objectName: fact.modelData.name + "Value"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: fact.width - label.width - 8
                    role: "caption"
                    tint: ColorTokens.label
                    monospacedDigits: true
                    text: fact.modelData.value
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }

    AccentButtonStyle {
        id: syncNow
        objectName: "syncNowButton"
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
