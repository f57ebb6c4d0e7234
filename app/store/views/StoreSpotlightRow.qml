import QtQuick
import Keystrel.UI
import Keystrel.Store

// One spotlight block: the banner with the tiles beside it from 760 points on (sharing the width 3 to 2),
// the banner alone below that, or the tiles alone as a full-width grid for a block without slides.
Item {
    id: root

    property var slides: []
    property var tiles: []
    property bool showsAll: false
    readonly property spotlightArrangement arrangement: StoreRules.spotlightArrangement(width > 0 ? width : 900, slides.length > 0,
                                                                      tiles.length)

    signal open(string id)
    signal showAll()

    implicitHeight: arrangement.banner ? arrangement.height : grid.implicitHeight

    StoreSpotlightBanner {
        objectName: "banner"
        visible: root.arrangement.banner
        anchors.left: parent.left
        width: root.arrangement.tileColumns > 0 ? root.width - root.arrangement.tilesWidth - 16 : root.width
        height: root.arrangement.height
        items: root.slides
        showsAll: root.showsAll
        onOpen: id => root.open(id)
        onShowAll: root.showAll()
    }

    StoreTileGrid {
        id: grid
        objectName: "tiles"
        visible: root.arrangement.tileColumns > 0
        anchors.right: parent.right
        width: root.arrangement.banner ? root.arrangement.tilesWidth : root.width
        height: root.arrangement.banner ? root.arrangement.height : implicitHeight
        columns: Math.max(root.arrangement.tileColumns, 1)
        cellHeight: root.arrangement.banner ? -1 : 182
        tiles: root.tiles
        onOpen: id => root.open(id)
    }
}
