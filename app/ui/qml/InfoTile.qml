import QtQuick
import Keystrel.UI

// A compact tile of an emoji and one live figure. It reserves the width of its widest `reserving`
// text so that a counting figure never makes it jump; with `fillsWidth` it takes its container's width
// instead, shrinks its figure a little before cutting it, and drops the emoji below 108 points.
Item {
    id: root

    property string emoji
    property string value
    property var tint: undefined
    property var reserving: []
    property bool fillsWidth: false
    // The last laid-out width when `fillsWidth`; -1 before the first measurement.
    property real measuredWidth: -1

    readonly property bool showsEmoji: !fillsWidth || measuredWidth < 0 || measuredWidth >= 108
    readonly property real naturalFigureWidth: {
        let widest = valueText.implicitWidth
        if (!fillsWidth) {
            for (let i = 0; i < reserveRepeater.count; ++i) {
                const item = reserveRepeater.itemAt(i)
                if (item)
                    widest = Math.max(widest, item.implicitWidth)
            }
        }
        return widest
    }

    // Filling its container, it has no width of its own: the fitted figure's natural width follows the
    // width it gets, and would make a binding loop of one.
    implicitWidth: fillsWidth ? 0 : content.implicitWidth + 24
    implicitHeight: Math.max(content.implicitHeight, figure.implicitHeight) + 8

    onWidthChanged: if (fillsWidth) measuredWidth = width

    Accessible.role: Accessible.StaticText
    Accessible.name: value

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: ColorTokens.cardFill
        border.width: 1
        border.color: ColorTokens.cardStroke
    }

    // Laid out by anchors, not a Row: a positioner places its children while the frame polishes, and an
    // item that first changes then makes the software renderer draw a second, empty frame after each
    // figure that grew by a digit.
    Item {
        id: content
        implicitWidth: (root.showsEmoji ? emojiIcon.width + 8 : 0) + figure.implicitWidth
        implicitHeight: Math.max(root.showsEmoji ? emojiIcon.height : 0, figure.height)
        anchors.verticalCenter: parent.verticalCenter
        x: root.fillsWidth ? Math.max(12, (root.width - implicitWidth) / 2) : 12
        width: root.fillsWidth ? Math.min(implicitWidth, root.width - 24) : implicitWidth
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
            implicitWidth: root.naturalFigureWidth
            implicitHeight: valueText.implicitHeight
            width: root.fillsWidth
                   ? Math.max(0, Math.min(implicitWidth, root.width - 24 - (root.showsEmoji ? 38 : 0)))
                   : implicitWidth
            height: implicitHeight
            anchors.left: root.showsEmoji ? emojiIcon.right : parent.left
            anchors.leftMargin: root.showsEmoji ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter

            Repeater {
                id: reserveRepeater
                model: root.fillsWidth ? [] : root.reserving

                RoleText {
                    required property var modelData
                    role: "subtitle"
                    monospacedDigits: true
                    text: modelData
                    opacity: 0
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }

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
                fontSizeMode: root.fillsWidth ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: Math.floor(font.pixelSize * 0.8)
            }
        }
    }
}
