import QtQuick
import Keystrel.UI

// The tyre around a runner's picture, in the colour of the racer's speed level. The avatar catalogue's
// tyre pictures take its place once the catalogue is part of Keystrel.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    property int wpm: 0
    readonly property color tint: ColorTokens.speedHeatColor(Math.min(1.3, 0.65 + Math.max(0, wpm) / 100 * 0.65))

    Rectangle {
        anchors.fill: parent
        anchors.margins: 5
        radius: width / 2
        color: "transparent"
        border.width: 4
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.85)
    }
    // Two tread marks make the rolling visible.
    Repeater {
        model: 2
        Rectangle {
            required property int index
            width: 4
            height: 4
            radius: 2
            color: ColorTokens.textBackground
            x: root.width / 2 - 2 + Math.cos(index * Math.PI) * (root.width / 2 - 7) // qmllint disable unqualified
            y: root.height / 2 - 2 + Math.sin(index * Math.PI) * (root.height / 2 - 7) // qmllint disable unqualified
        }
    }
}
