import QtQuick
import Keystrel.UI

// One tile of the status bar: the kit's InfoTile as it fills its box (the same card, emoji and figure,
// the figure shrinking a little before it is cut, the emoji dropped below 108 points), laid out by
// bindings instead of a Row. A positioner places its children while the frame polishes, and an item
// that first changes then makes the software renderer draw a second, empty frame after the keystroke
// whose figure grew by a digit. It has no implicit width: its box gives it one, and the figure's
// fitted text, whose natural width follows the width it gets, would make a binding loop of it.
Item {
    id: root

    property string emoji
    property string value
    property var tint: undefined
    // The last laid-out width; -1 before the first.
    property real measuredWidth: -1

    readonly property bool showsEmoji: measuredWidth < 0 || measuredWidth >= 108

    implicitHeight: Math.max(content.implicitHeight, figure.implicitHeight) + 8

    onWidthChanged: measuredWidth = width

    Accessible.role: Accessible.StaticText
    Accessible.name: value

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: ColorTokens.cardFill
        border.width: 1
        border.color: ColorTokens.cardStroke
    }

    Item {
        id: content
        implicitWidth: (root.showsEmoji ? emojiIcon.width + 8 : 0) + figure.implicitWidth
        implicitHeight: Math.max(root.showsEmoji ? emojiIcon.height : 0, figure.height)
        anchors.verticalCenter: parent.verticalCenter
        x: Math.max(12, (root.width - implicitWidth) / 2)
        width: Math.min(implicitWidth, root.width - 24)
        height: implicitHeight

        EmojiIcon {
            id: emojiIcon
            objectName: "emoji"
            emoji: root.emoji
            size: "tile"
            visible: root.showsEmoji
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }

        Item {
            id: figure
            implicitWidth: valueText.implicitWidth
            implicitHeight: valueText.implicitHeight
            width: Math.max(0, Math.min(implicitWidth, root.width - 24 - (root.showsEmoji ? 38 : 0)))
            height: implicitHeight
            anchors.left: root.showsEmoji ? emojiIcon.right : parent.left
            anchors.leftMargin: root.showsEmoji ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter

            RoleText {
                id: valueText
                objectName: "value"
                role: "subtitle"
                monospacedDigits: true
                tint: root.tint
                text: root.value
                width: parent.width
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(font.pixelSize * 0.8)
            }
        }
    }
}
