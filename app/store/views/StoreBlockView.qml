import QtQuick
import Keystrel.UI
import Keystrel.Albums
import Keystrel.Store

// One block of the store page, drawn by its kind: a spotlight row, an album rail, shelf cards in columns or
// a rail of folder cards. Cards open through the blocks model; every show-all switches to All Albums.
Item {
    id: root

    required property int index
    required property string kind
    required property string title
    required property bool hasSlides
    required property var slides
    required property var tiles
    required property var items
    required property var shelves
    required property var folders
    property StoreBlocksModel blocks

    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        width: root.width
        sourceComponent: root.kind === "spotlight" ? spotlight
                       : root.kind === "rail" ? rail
                       : root.kind === "shelves" ? shelvesBlock : foldersRail
    }

    // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
    // qmllint disable unqualified
    Component {
        id: spotlight
        StoreSpotlightRow {
            slides: root.slides || []
            tiles: root.tiles || []
            showsAll: root.hasSlides
            onOpen: id => root.blocks.open(id)
            onShowAll: root.blocks.showAll()

            EntranceModifier { order: root.index }
        }
    }

    Component {
        id: rail
        StoreRail {
            id: albumRail
            title: root.title
            items: root.items || []
            cardWidth: 160
            showsAll: true
            onShowAll: root.blocks.showAll()
            card: Component {
                StoreRailCard {
                    required property int index
                    // A card the rail drops may read past the items once more.
                    property storeCard blank
                    item: albumRail.items[index] || blank
                    onActivated: root.blocks.open(item.id)
                }
            }
        }
    }

    Component {
        id: shelvesBlock
        StoreShelvesLayout {
            minWidth: 360
            maxColumns: 3
            spacing: 20

            EntranceModifier { order: root.index; visible: false }

            Repeater {
                visible: false
                model: root.shelves || []

                StoreShelfCard {
                    required property storeShelf modelData
                    title: modelData.title
                    items: modelData.items
                    showsAll: true
                    onOpen: id => root.blocks.open(id)
                    onShowAll: root.blocks.showAll()
                }
            }
        }
    }

    Component {
        id: foldersRail
        StoreRail {
            id: folderRail
            title: root.title
            items: root.folders || []
            cardWidth: 150
            showsAll: false
            card: Component {
                AlbumFolderCard {
                    required property int index
                    // A card the rail drops may read past the items once more.
                    property storeFolder blank
                    readonly property storeFolder folder: folderRail.items[index] || blank
                    name: folder.name
                    albumsCount: folder.albumsCount
                    coverURLs: folder.coverURLs
                    onClicked: root.blocks.open(folder.id)

                    HoverScaleModifier { maxGrowth: 4 }
                }
            }
        }
    }
    // qmllint enable unqualified
}
