import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// The store tab until the store's own page takes its place: the storefront's albums in the album grid, its
// folders above them, and the store's load states.
ColumnLayout {
    id: root

    property AlbumsModel model

    readonly property var folders: {
        const found = []
        for (const section of model.sections) {
            for (const folder of section.folders)
                found.push(folder)
        }
        return found
    }

    spacing: 20

    Banner {
        visible: !root.model.isAvailable
        severity: "info"
        title: qsTr("The albums store needs a connection to Keystrel")
        message: qsTr("Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.")
        Layout.fillWidth: true
    }

    AlbumGridSkeleton {
        visible: root.model.isAvailable && root.model.storeState === "loading" && root.model.sections.length === 0
        count: 12
        Layout.fillWidth: true
    }

    Banner {
        visible: root.model.storeState === "failed"
        severity: "error"
        title: qsTr("Error loading albums")
        message: root.model.storeFailure
        Layout.fillWidth: true
        StandardButtonStyle {
            text: qsTr("Load Albums Again")
            onClicked: root.model.loadStore()
        }
    }

    EmptyAlbums {
        visible: root.model.storeState === "loaded" && root.model.sections.length === 0
        title: qsTr("No albums found")
        message: qsTr("There are no albums in %1 yet.").arg(root.model.languageLocalizedName)
        Layout.fillWidth: true
    }

    Flow {
        visible: root.folders.length > 0
        spacing: 16
        Layout.fillWidth: true
        Repeater {
            model: root.folders
            AlbumFolderCard {
                required property var modelData
                name: modelData.name
                albumsCount: modelData.albumsCount
                coverURLs: modelData.coverURLs
                onClicked: root.model.openFolder(modelData)
            }
        }
    }

    AlbumGrid {
        albums: root.model.storeAlbums
        model: root.model
        Layout.fillWidth: true
    }
}
