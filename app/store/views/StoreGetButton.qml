import QtQuick
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Store

// The capsule action button of the store's cards. Over cover artwork it is a white capsule with the title
// in the artwork's backdrop colour; on the page it is a light fill with the title in the accent colour.
T.AbstractButton {
    id: root

    property string title
    // The artwork's backdrop colour; undefined for a button on the page.
    property var artwork: undefined
    readonly property bool overArtwork: artwork !== undefined

    implicitWidth: Math.max(64, implicitContentWidth + 28)
    implicitHeight: implicitContentHeight + 8
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: title

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: RoleText {
        text: root.title
        font: TextStyles.systemFont(12, Font.Bold)
        color: root.overArtwork ? root.artwork : ColorTokens.accent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        leftPadding: 14
        rightPadding: 14
    }

    background: Rectangle {
        radius: height / 2
        color: root.overArtwork ? "white" : Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.1)

        // Darkens the white capsule a little, or lightens the page one, under the pointer.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.overArtwork ? "black" : "white"
            opacity: hover.hovered ? (root.overArtwork ? 0.06 : 0.04) : 0

            Behavior on opacity {
                enabled: !Appearance.motionReduced
                NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: height / 2
            color: "transparent"
            border.width: 2
            // Over artwork the card keeps the dark look, whatever the application's appearance.
            border.color: root.overArtwork ? StoreRules.darkColor("accent") : ColorTokens.accent
            visible: root.visualFocus
        }
    }
}
