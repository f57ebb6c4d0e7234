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

                width: root.cellWidth
                height: card.implicitHeight

                AlbumCard {
                    id: card
                    title: cell.title
                    coverURL: cell.coverURL
                    pricing: cell.pricing
                    kind: cell.kind
                    textsCount: cell.textsCount
                    rating: cell.averageRating
                    reviews: cell.reviewsCount
                    albumID: cell.albumID
                    coverSize: 150
                    onClicked: root.model.openAlbum(cell.albumID)
                }
            }
        }
    }
}
