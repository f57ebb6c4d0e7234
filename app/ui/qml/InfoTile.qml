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

    implicitWidth: row.implicitWidth + 24
    implicitHeight: Math.max(row.implicitHeight, figure.implicitHeight) + 8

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

    Row {
        id: row
        spacing: 8
        anchors.verticalCenter: parent.verticalCenter
        x: root.fillsWidth ? Math.max(12, (root.width - implicitWidth) / 2) : 12
        width: root.fillsWidth ? Math.min(implicitWidth, root.width - 24) : implicitWidth

        EmojiIcon {
            objectName: "emoji"
            emoji: root.emoji
            size: "tile"
            visible: root.showsEmoji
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
