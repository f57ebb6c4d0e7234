import QtQuick
import Keystrel.UI

// One lamp housing of the starting lights: two black circles over a red one when it is on; a compact
// housing holds the lamp that lights alone.
Rectangle {
    id: root

    property bool isOn: false
    property bool compact: false
    // The height of a housing that is not compact.
    readonly property real wholeHeight: 3 * lamp.side + 2 * lamps.spacing + 10

    implicitWidth: lamps.implicitWidth + 10
    implicitHeight: lamps.implicitHeight + 10
    radius: 10
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "black" }
        GradientStop { position: 1; color: Qt.rgba(0.1, 0.1, 0.1, 1) }
    }
    Accessible.ignored: true

    Column {
        id: lamps
        anchors.centerIn: parent
        spacing: 4

        EmojiIcon { emoji: "blackCircle"; size: "tile"; visible: !root.compact }
        EmojiIcon { emoji: "blackCircle"; size: "tile"; visible: !root.compact }
        EmojiIcon { id: lamp; objectName: "lamp"; emoji: root.isOn ? "redCircle" : "blackCircle"; size: "tile" }
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.width: 2
        border.color: ColorTokens.cardStroke
    }
}
