import QtQuick
import Keystrel.UI
import Keystrel.Results

// A titled list of mistake chips, in the order given; an empty list shows its title alone.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    property string title
    property var counts: []
    property var drill: null

    implicitWidth: Math.max(heading.implicitWidth, chips.implicitWidth)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: 8

        RoleText {
            id: heading
            objectName: "heading"
            // As wide as the list, so that it stands at the list's leading side in either direction.
            width: parent.width
            role: "body"
            text: root.title
        }

        FlowLayout {
            id: chips
            mirrored: LayoutMirroring.enabled
            width: parent.width
            spacing: 6
            lineSpacing: 6
            visible: root.counts.length > 0

            Repeater {
                model: root.counts

                MistakeChip {
                    required property mistakeCount modelData
                    count: modelData
                    drill: root.drill // qmllint disable unqualified
                }
            }
        }
    }
}
