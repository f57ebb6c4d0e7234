import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Notices

// One announcement: its picture (or the accent gradient) under a shade, with its text and action at the
// trailing side. Service texts are shown as they come, never as translation keys.
Item {
    id: root

    property announcement announcement

    signal openLink(url link)

    Accessible.role: Accessible.Grouping
    Accessible.name: root.announcement.title === "" || root.announcement.content === ""
                     ? root.announcement.title + root.announcement.content
                     : root.announcement.title + ". " + root.announcement.content

    Rectangle {
        anchors.fill: parent
        radius: 13
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.85) }
            GradientStop { position: 1; color: Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.45) }
        }
    }

    ServicePicture {
        id: picture
        anchors.fill: parent
        source: root.announcement.imageURL
        radius: 13
        opacity: hasPicture ? 1 : 0
        Accessible.ignored: true

        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 13
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.LayoutMirroring.enabled ? Qt.rgba(0, 0, 0, 0.53) : "transparent" }
            GradientStop { position: 1; color: root.LayoutMirroring.enabled ? "transparent" : Qt.rgba(0, 0, 0, 0.53) }
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(280, parent.width - 48)
        spacing: 8

        RoleText {
            objectName: "announcementTitle"
            width: parent.width
            visible: text !== ""
            text: root.announcement.title
            font: TextStyles.systemFont(17, Font.DemiBold)
            color: "white"
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        RoleText {
            width: parent.width
            visible: text !== ""
            text: root.announcement.content
            font: TextStyles.font("caption")
            color: "white"
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Item {
            width: 1
            height: 4
            visible: action.visible
        }
        AccentButtonStyle {
            id: action
            objectName: "action"
            // A long label is cut with an ellipsis within the text's column, never at the card's edge.
            width: Math.min(implicitWidth, parent.width)
            visible: root.announcement.actionTitle !== ""
            text: root.announcement.actionTitle
            ToolTip.visible: hovered
            ToolTip.text: String(root.announcement.actionURL)
            onClicked: root.openLink(root.announcement.actionURL)
        }
    }
}
