import QtQuick
import Keystrel.Albums

// The grid of album cards of All Albums and the folder pages: as many 150-point columns as fit with 16
// points between them, the room left over shared among them. A click on a card opens its album.
Item {
    id: root

    property AlbumCardList albums
    property AlbumsModel model

    readonly property int columns: Math.max(1, Math.floor((width + 16) / (150 + 16)))
    readonly property real cellWidth: (width - 16 * (columns - 1)) / columns

    // Only the cards in or near the scrolled view are drawn: every card is made, but the renderer skips
    // the ones far from the screen, which keeps a long list as cheap to scroll as a short one.
    property Flickable view: null
    property real shownTop: 0
    property real shownBottom: 1e9
    readonly property real margin: 150

    function placeShown() {
        if (!view || !view.contentItem)
            return
        const top = mapToItem(view.contentItem, 0, 0).y
        shownTop = view.contentY - top - margin
        shownBottom = view.contentY - top + view.height + margin
    }

    // Once the grid is placed. A timer of the grid's own, not a deferred call: a page that drops the grid
    // before then destroys the timer with it.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            for (let above = root.parent; above; above = above.parent) {
                if (above instanceof Flickable) {
                    root.view = above
                    break
                }
            }
            root.placeShown()
        }
    }

    Connections {
        target: root.view
        function onContentYChanged() { root.placeShown() }
        function onHeightChanged() { root.placeShown() }
    }
    onHeightChanged: placeShown()

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: root.width
        columns: root.columns
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            model: root.albums

            Item {
                id: cell
                required property string albumID
                required property string title
                required property string coverURL
                required property string pricing
                required property string kind
                required property int textsCount
                required property real averageRating
                required property int reviewsCount

                // Qt 6.4's lint takes the file's names for unknown inside a delegate or a component, here and below.
                width: root.cellWidth // qmllint disable unqualified
                height: card.implicitHeight

                AlbumCard {
                    id: card
                    // The cell keeps its place in the grid while its card is not drawn.
                    visible: cell.y + cell.height >= root.shownTop && cell.y <= root.shownBottom // qmllint disable unqualified
                    title: cell.title
                    coverURL: cell.coverURL
                    pricing: cell.pricing
                    kind: cell.kind
                    textsCount: cell.textsCount
                    rating: cell.averageRating
                    reviews: cell.reviewsCount
                    albumID: cell.albumID
                    coverSize: 150
                    onClicked: root.model.openAlbum(cell.albumID) // qmllint disable unqualified
                }
            }
        }
    }
}
