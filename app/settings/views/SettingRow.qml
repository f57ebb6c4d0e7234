import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// The layout of nearly every row of the settings sheet: the emoji, the title with its description and note
// beneath it, and the control (every child given) at the trailing edge.
Item {
    id: root

    property string emoji
    property string title
    // Empty draws no description.
    property string description
    // A warning beneath the description; empty draws none.
    property string note
    default property alias control: row.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth + 24
    implicitHeight: Math.max(44, row.implicitHeight + 4 + 16)
    height: visible ? implicitHeight : 0

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    RowLayout {
        id: row
        x: 12
        width: root.width - 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        EmojiIcon {
            emoji: root.emoji
            size: "tile"
            Layout.preferredWidth: side
            Layout.preferredHeight: side
            Layout.alignment: Qt.AlignVCenter
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            RoleText {
                objectName: "rowTitle"
                role: "body"
                text: root.title
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RoleText {
                objectName: "rowDescription"
                role: "caption"
                text: root.description
                visible: root.description !== ""
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RoleText {
                objectName: "rowNote"
                role: "caption"
                tint: ColorTokens.warning
                text: root.note
                visible: root.note !== ""
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
