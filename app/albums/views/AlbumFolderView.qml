import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// The page of one store folder: its heading and its albums in the album grid.
QQC.ScrollView {
    id: root

    property AlbumFolderModel model
    property AlbumsModel albums
    readonly property string title: model ? model.folder.name : ""

    contentWidth: availableWidth
    // The view holds more than its content, so it is told the content's height.
    contentHeight: content.implicitHeight

    ViewTask {
        onRun: if (root.model.state === "idle") root.model.load()
        onStop: root.model.stopLoad()
    }

    Item {
        id: content
        width: root.availableWidth
        implicitHeight: column.implicitHeight + 56

        ColumnLayout {
            id: column
            x: Math.max(28, (parent.width - 1100) / 2)
            y: 28
            width: Math.min(parent.width - 56, 1100)
            spacing: 20

            SectionHeader {
                title: root.model.folder.name
                subtitle: root.model.folder.hasDescription ? root.model.folder.description : ""
                Layout.fillWidth: true
            }

            AlbumGridSkeleton {
                visible: root.model.state === "idle" || root.model.state === "loading"
                count: 12
                Layout.fillWidth: true
            }

            Banner {
                visible: root.model.state === "failed"
                severity: "error"
                title: qsTr("Error loading albums")
                message: root.model.failure
                Layout.fillWidth: true

                StandardButtonStyle {
                    text: qsTr("Load Albums Again")
                    onClicked: root.model.load()
                }
            }

            EmptyAlbums {
                visible: root.model.state === "loaded" && root.model.albums.count === 0
                title: qsTr("No albums found")
                message: qsTr("This folder is empty.")
                Layout.fillWidth: true
            }

            AlbumGrid {
                visible: root.model.state === "loaded"
                albums: root.model.albums
                model: root.albums
                Layout.fillWidth: true
            }
        }
    }
}
