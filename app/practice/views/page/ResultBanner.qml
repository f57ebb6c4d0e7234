import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// A framed verdict: a large emoji beside a title and a message that wraps onto as many lines as it needs.
Rectangle {
    id: root

    property string emoji
    property string title
    property string message

    implicitHeight: row.implicitHeight + 48
    implicitWidth: row.implicitWidth + 48
    radius: 10
    color: ColorTokens.cardFillSecondary

    Accessible.role: Accessible.StaticText
    Accessible.name: title + ". " + message

    SurfaceBorder { kind: "inset" }

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 48)
        spacing: 24

        EmojiIcon {
            emoji: root.emoji
            size: "large"
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            RoleText {
                objectName: "bannerTitle"
                role: "titleLarge"
                text: root.title
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            RoleText {
                objectName: "bannerMessage"
                role: "bodyStrong"
                text: root.message
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }
    }
}
