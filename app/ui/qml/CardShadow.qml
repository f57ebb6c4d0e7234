import QtQuick

// A soft shadow under a rounded card, drawn as a few widening translucent outlines so that it shows with
// every scene-graph backend, the software one included. Place it behind the card, filling it.
Item {
    id: root

    property real radius: 13
    // The shadow's darkness at its core and how far it spreads and drops.
    property real strength: 0.18
    property real spread: 16
    property real drop: 6

    Repeater {
        model: 4

        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        Rectangle {
            required property int index
            readonly property real grow: root.spread * (index + 1) / 8

            x: -grow
            y: -grow + root.drop
            width: root.width + 2 * grow
            height: root.height + 2 * grow
            radius: root.radius + grow
            color: Qt.rgba(0, 0, 0, root.strength / 4)
            opacity: 1 - index * 0.22
        }
        // qmllint enable unqualified
    }
}
