import QtQuick
import Keystrel.UI

// Placeholder cards in the album grid's columns, while albums load.
Item {
    id: root

    property int count: 12

    readonly property int columns: Math.max(1, Math.floor((width + 16) / (150 + 16)))
    readonly property real cellWidth: (width - 16 * (columns - 1)) / columns

    implicitHeight: grid.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading albums")

    Grid {
        id: grid
        width: root.width
        columns: root.columns
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            model: Math.max(0, root.count)

            Item {
                // Qt 6.4's lint takes the file's names for unknown inside a delegate or a component, here and below.
                width: root.cellWidth // qmllint disable unqualified
                height: card.implicitHeight

                Column {
                    id: card
                    width: 150
                    spacing: 8

                    Bone { implicitWidth: 150; implicitHeight: 150; radius: 13 }
                    Bone { implicitWidth: 120; implicitHeight: 14; radius: 5 }
                    Row {
                        spacing: 4
                        Bone { implicitWidth: 40; implicitHeight: 18; radius: 9 }
                        Bone { implicitWidth: 56; implicitHeight: 18; radius: 9 }
                    }
                }
            }
        }
    }
}
