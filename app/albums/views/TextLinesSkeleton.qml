import QtQuick
import Keystrel.Albums

// Placeholder lines of text, the last one half as wide.
Column {
    id: root

    property int lines: 3
    property real lineHeight: 14

    spacing: lineHeight * 0.8
    Accessible.ignored: true

    Repeater {
        model: Math.max(0, root.lines)

        Bone {
            required property int index
            boneWidth: index === root.lines - 1 ? root.width / 2 : root.width
            boneHeight: root.lineHeight
            radius: 5
        }
    }
}
