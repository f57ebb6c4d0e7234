import QtQuick
import Keystrel.UI
import Keystrel.Shell

// The page of a screen whose feature is not part of Keystrel yet.
Item {
    id: root

    property string title
    property string emoji: "sparkles"

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12

        EmojiIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            emoji: root.emoji
            size: "hero"
        }
        RoleText {
            width: parent.width
            role: "title"
            text: root.title
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }
        RoleText {
            width: parent.width
            role: "caption"
            text: qsTr("Coming soon to Keystrel.")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
