import QtQuick
import Keystrel.UI
import Keystrel.Store

// Spotlight tiles in rows of `columns`; a short last row keeps empty cells so the columns stay aligned.
// Without `cellHeight` the rows share the grid's height.
Item {
    id: root

    property var tiles: []
    property int columns: 2
    property real cellHeight: -1
    readonly property real spacing: 16
    readonly property int rowCount: Math.ceil(tiles.length / Math.max(columns, 1))

    signal open(string id)

    implicitHeight: cellHeight >= 0 ? rowCount * cellHeight + Math.max(rowCount - 1, 0) * spacing : 0

    Grid {
    anchors.fill: parent
    columns: root.columns
    spacing: root.spacing

    // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
    // qmllint disable unqualified
    Repeater {
        model: root.rowCount * root.columns

        Item {
            id: cell
            required property int index
            // The tile of a cell without an entry: Qt 6.4 makes no value of a JS object.
            property storeSpotlight blank
            width: (root.width - (root.columns - 1) * root.spacing) / root.columns
            height: root.cellHeight >= 0 ? root.cellHeight
                                         : (root.height - (root.rowCount - 1) * root.spacing) / Math.max(root.rowCount, 1)

            StoreSpotlightTile {
                visible: cell.index < root.tiles.length
                anchors.fill: parent
                item: cell.index < root.tiles.length ? root.tiles[cell.index] : cell.blank
                onActivated: root.open(item.id)

                EntranceModifier { order: cell.index + 1 }
            }
        }
    }
    // qmllint enable unqualified
}
}
