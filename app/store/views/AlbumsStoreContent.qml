import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums
import Keystrel.Store

// The "Albums Store" tab: a notice while the service cannot be reached, a skeleton while the first
// storefront loads, the failure with a retry, or the storefront's blocks one after the other. A reload
// keeps the blocks already shown.
ColumnLayout {
    id: root

    property AlbumsModel model
    readonly property string content: storeBlocks.content

    spacing: 20

    StoreBlocksModel {
        id: storeBlocks
        albums: root.model
    }

    Banner {
        objectName: "offlineNotice"
        visible: root.content === "offline"
        severity: "info"
        title: root.model.hasService ? qsTr("The albums store needs a connection to Keystrel")
                                    : qsTr("This copy of Keystrel works offline")
        message: root.model.hasService
                 ? qsTr("Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.")
                 : qsTr("Albums need an account on a Keystrel service, which this copy is not set up to reach. Albums you have downloaded are in My Albums.")
        Layout.fillWidth: true
    }

    StoreSkeleton {
        objectName: "storeSkeleton"
        visible: root.content === "skeleton"
        Layout.fillWidth: true
    }

    Banner {
        objectName: "loadFailure"
        visible: root.content === "failure"
        severity: "error"
        title: qsTr("Error loading albums")
        message: root.model ? root.model.storeFailure : ""
        Layout.fillWidth: true

        StandardButtonStyle {
            objectName: "retryButton"
            text: qsTr("Load Albums Again")
            onClicked: root.model.loadStore()
        }
    }

    EmptyAlbums {
        objectName: "emptyStore"
        visible: root.content === "storefront" && root.model && root.model.sections.length === 0
        title: qsTr("No albums found")
        message: qsTr("There are no albums in %1 yet.").arg(root.model ? root.model.languageLocalizedName : "")
        Layout.fillWidth: true
    }

    PageEntranceModifier {
        objectName: "storefront"
        visible: root.content === "storefront"
        isReady: visible
        implicitHeight: stack.implicitHeight
        Layout.fillWidth: true

        Column {
            id: stack
            width: parent.width
            spacing: 20

            Repeater {
                model: storeBlocks

                StoreBlockView {
                    required property string key
                    objectName: "block:" + key
                    // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
                    // qmllint disable unqualified
                    width: stack.width
                    blocks: storeBlocks
                    // qmllint enable unqualified
                }
            }
        }
    }
}
