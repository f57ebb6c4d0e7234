import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Store

// The bottom line of shelf rows and rail cards: the stats line, then the get button.
RowLayout {
    id: root

    property storeCard item
    property bool compact: false

    signal activated()

    function actionTitle(action) {
        return action === "view" ? qsTr("View") : action === "open" ? qsTr("Open") : qsTr("Get")
    }

    StoreAlbumStats {
        item: root.item
        compact: root.compact
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
    }
    StoreGetButton {
        objectName: "getButton"
        title: root.actionTitle(root.item.action)
        Layout.alignment: Qt.AlignVCenter
        onClicked: root.activated()
    }
}
