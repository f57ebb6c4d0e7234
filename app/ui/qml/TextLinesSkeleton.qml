import QtQuick
import Keystrel.UI

// A placeholder of grey text lines where text is still coming: `lines` bars of `lineHeight` points,
// 0.8 × `lineHeight` apart, across the width given.
Column {
    id: root

    property int lines: 3
    property real lineHeight: 16

    spacing: lineHeight * 0.8
    Accessible.ignored: true

    Repeater {
        model: Math.max(0, root.lines)

        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        Rectangle {
            width: root.width
            height: root.lineHeight
            radius: root.lineHeight / 2
            color: ColorTokens.skeleton
        }
        // qmllint enable unqualified
    }
}
