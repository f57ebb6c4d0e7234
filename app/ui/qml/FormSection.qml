import QtQuick
import Keystrel.UI

// One section of a grouped form: a heading above a rounded group of rows with hairlines between them.
Column {
    id: root

    property string title
    default property alias rows: rowColumn.data

    spacing: 6
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    // Across the section, so that the heading stands at the leading edge in either writing direction.
    RoleText {
        width: root.width
        role: "caption"
        text: root.title
        visible: root.title !== ""
        leftPadding: 10
        rightPadding: 10
        horizontalAlignment: Text.AlignLeft
        Accessible.ignored: true
    }

    Rectangle {
        width: root.width
        height: rowColumn.height
        radius: 10
        color: Appearance.isDark ? Qt.rgba(1, 1, 1, 0.05) : Qt.rgba(0, 0, 0, 0.03)
        border.width: 1
        border.color: ColorTokens.cardStroke

        Column {
            id: rowColumn
            width: parent.width
        }

        // A hairline above every shown row but the first.
        Repeater {
            model: rowColumn.children.length
            // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
            // qmllint disable unqualified
            Rectangle {
                required property int index
                readonly property Item row: rowColumn.children[index]
                visible: index > 0 && row.visible && row.y > 0
                x: 12
                y: row.y
                width: parent.width - 24
                height: 1
                color: ColorTokens.separator
            }
            // qmllint enable unqualified
        }
    }
}
