import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// "All Albums": search, sort and direction over the service's albums of the practice language, folders
// above them while not searching, and the next page on demand.
ColumnLayout {
    id: root

    property AlbumBrowseModel browse
    property AlbumsModel albums

    spacing: 20

    ViewTask {
        key: root.browse.taskKey
        onRun: root.browse.reload(true)
        onStop: root.browse.stopReload()
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        QQC.TextField {
            objectName: "searchField"
            text: root.browse.searchText
            placeholderText: qsTr("Search albums")
            font: TextStyles.font("body")
            selectByMouse: true
            Layout.maximumWidth: 320
            Layout.fillWidth: true
            Accessible.name: qsTr("Search albums")
            onTextEdited: root.browse.searchText = text
        }

        MenuPicker {
            objectName: "sortPicker"
            accessibleName: qsTr("Sort by")
            options: [
                { title: qsTr("Newest"), value: "date" },
                { title: qsTr("Price"), value: "price" },
                { title: qsTr("Rating"), value: "rating" },
                { title: qsTr("Most Downloaded"), value: "purchases" },
                { title: qsTr("Most Reviewed"), value: "reviews" }
            ]
            value: root.browse.sort
            onPicked: chosen => root.browse.sort = chosen
        }

        StandardButtonStyle {
            objectName: "directionButton"
            text: root.browse.ascending ? qsTr("Ascending") : qsTr("Descending")
            QQC.ToolTip.visible: hovered
            QQC.ToolTip.text: text
            QQC.ToolTip.delay: 600
            onClicked: root.browse.ascending = !root.browse.ascending
        }

        Item { Layout.fillWidth: true }
    }

    Banner {
        objectName: "unavailableBanner"
        visible: !root.albums.isAvailable
        severity: "info"
        title: root.albums.hasService ? qsTr("The albums store needs a connection to Keystrel")
                                    : qsTr("This copy of Keystrel works offline")
        message: root.albums.hasService
                 ? qsTr("Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.")
                 : qsTr("Albums need an account on a Keystrel service, which this copy is not set up to reach. Albums you have downloaded are in My Albums.")
        Layout.fillWidth: true
    }

    AlbumGridSkeleton {
        visible: root.albums.isAvailable && (root.browse.state === "idle" || root.browse.state === "loading")
        count: 12
        Layout.fillWidth: true
    }

    Banner {
        objectName: "failureBanner"
        visible: root.albums.isAvailable && root.browse.state === "failed"
        severity: "error"
        title: qsTr("Error loading albums")
        message: root.browse.failure
        Layout.fillWidth: true

        StandardButtonStyle {
            text: qsTr("Load Albums Again")
            onClicked: root.browse.reload(false)
        }
    }

    ColumnLayout {
        objectName: "loadedAlbums"
        visible: root.albums.isAvailable && root.browse.state === "loaded"
        spacing: 20
        Layout.fillWidth: true

        EmptyAlbums {
            visible: root.browse.results.count === 0 && root.browse.folders.length === 0
            title: qsTr("No albums found")
            message: root.browse.isSearching ? qsTr("Try other words.")
                                             : qsTr("There are no albums in %1 yet.").arg(root.albums.languageLocalizedName)
            Layout.fillWidth: true
        }

        QQC.ScrollView {
            objectName: "folderRow"
            visible: !root.browse.isSearching && root.browse.folders.length > 0
            contentHeight: folderRow.implicitHeight
            Layout.fillWidth: true
            Layout.preferredHeight: folderRow.implicitHeight + 16
            QQC.ScrollBar.vertical.policy: QQC.ScrollBar.AlwaysOff

            Row {
                id: folderRow
                spacing: 16
                Repeater {
                    model: root.browse.folders
                    AlbumFolderCard {
                        required property albumFolder modelData
                        name: modelData.name
                        albumsCount: modelData.albumsCount
                        coverURLs: modelData.coverURLs
                        // Qt 6.4's lint takes the file's names for unknown inside a delegate or a component, here and below.
                        onClicked: root.albums.openFolder(modelData) // qmllint disable unqualified
                    }
                }
            }
        }

        AlbumGrid {
            albums: root.browse.results
            model: root.albums
            Layout.fillWidth: true
        }

        StandardButtonStyle {
            objectName: "loadMoreButton"
            visible: root.browse.hasMore
            enabled: !root.browse.isLoadingMore
            text: root.browse.isLoadingMore ? qsTr("Loading More…") : qsTr("Load More")
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.browse.loadMore()
            HoverScaleModifier {}
        }
    }
}
