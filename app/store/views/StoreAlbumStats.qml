import QtQuick
import Keystrel.UI
import Keystrel.Store
import Keystrel.Albums

// The one-line popularity summary under a store entry's title: a folder's album count, or an album's
// rating and downloads; the compact form keeps one figure, for narrow cards.
Item {
    id: root

    property storeCard item
    property bool compact: false
    readonly property storeStats parts: compact ? item.compact : item.full
    readonly property bool isFolder: item.isFolder
    readonly property font captionFont: TextStyles.font("caption")

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, captionMetrics.height)
    clip: true

    FontMetrics {
        id: captionMetrics
        font: root.captionFont
    }

    // The lint of Qt 6.4 cannot see the file's ids from inside an inline component, where QML can.
    component Part: Text {
        font: root.captionFont // qmllint disable unqualified
        color: ColorTokens.secondaryLabel
        textFormat: Text.PlainText
        maximumLineCount: 1
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    Row {
        id: row
        spacing: 8
        height: parent.height

        Part {
            objectName: "folderAlbums"
            visible: root.isFolder
            text: root.isFolder ? AlbumTexts.albumsCountText(root.item.folderAlbums) : ""
        }
        Row {
            objectName: "rating"
            visible: !root.isFolder && root.parts.rating
            spacing: 3
            anchors.verticalCenter: parent.verticalCenter
            SymbolImage {
                name: "star.fill"
                color: ColorTokens.secondaryLabel
                width: 10
                height: 10
                anchors.verticalCenter: parent.verticalCenter
            }
            Part { text: root.item.ratingText }
        }
        Part {
            visible: !root.isFolder && root.parts.separator
            text: "\u00b7"
            color: ColorTokens.tertiaryLabel
            Accessible.ignored: true
        }
        Part {
            objectName: "downloadText"
            visible: !root.isFolder && root.parts.downloadText
            text: qsTr("%1 downloads").arg(root.item.downloadsText)
        }
        Row {
            objectName: "downloadGroup"
            visible: !root.isFolder && root.parts.downloadGroup
            spacing: 3
            anchors.verticalCenter: parent.verticalCenter
            SymbolImage {
                name: "arrow.down.circle"
                color: ColorTokens.secondaryLabel
                width: 10
                height: 10
                anchors.verticalCenter: parent.verticalCenter
            }
            Part { text: root.item.downloadsText }
        }
    }
}
