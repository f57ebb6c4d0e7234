import QtQuick
import Keystrel.UI
import Keystrel.Albums

// The tile of one album: cover, title on two lines' height, tags and, once rated, the rating. A click
// anywhere on it opens the album.
Item {
    id: root

    property string title
    property url coverURL
    property string pricing: "free"
    property string kind: "casual"
    property int textsCount: 0
    property real rating: 0
    property int reviews: 0
    property real coverSize: 150
    // Empty leaves the cover out of the flight.
    property string albumID

    signal clicked()

    width: coverSize
    implicitWidth: coverSize
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: clicked()

    Column {
        id: column
        width: root.coverSize
        spacing: 8

        AlbumCover {
            id: cover
            url: root.coverURL
            size: root.coverSize
            radius: 13

            CoverFlightSource {
                id: source
                albumID: root.albumID
                url: root.coverURL
                radius: 13
            }
        }

        RoleText {
            // At the leading edge of the interface's direction, whatever the direction of the text itself.
            horizontalAlignment: Text.AlignLeft
            role: "bodyStrong"
            text: root.title
            width: root.coverSize
            height: Math.ceil(fontInfo.pixelSize * 1.3) * 2
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }

        AlbumTags {
            width: root.coverSize
            pricing: root.pricing
            kind: root.kind
            textsCount: root.textsCount
        }

        Row {
            visible: root.reviews >= 1
            // As wide as the card, so that it starts at the leading edge when mirrored.
            width: root.coverSize
            spacing: 4

            SymbolImage {
                name: "star.fill"
                color: AlbumTints.yellow
                width: 12
                height: 12
                anchors.verticalCenter: parent.verticalCenter
            }
            RoleText {
                role: "caption"
                text: AlbumTexts.cardRatingText(root.rating, root.reviews)
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        onTapped: {
            source.report()
            root.clicked()
        }
    }
}
