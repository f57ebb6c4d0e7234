import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Keystrel.UI

// The window of a start whose database takes a while to open, mostly an update of a long history to this
// version: it says what is happening until the main window takes its place. It stays until then.
Window {
    id: root
    objectName: "databaseUpdateWindow"

    title: "Keystrel"
    width: 460
    height: column.implicitHeight + 48
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    // In the middle of the screen: it comes before any window a window manager could place it by.
    x: Math.max(0, (Screen.width - width) / 2)
    y: Math.max(0, (Screen.height - height) / 3)
    visible: true
    color: ColorTokens.windowBackground
    flags: Qt.Dialog

    onClosing: close => close.accepted = false

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 12

        Row {
            spacing: 12
            BusyIndicator {
                running: true
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
            }
            RoleText {
                objectName: "title"
                role: "title"
                text: qsTr("Updating your history")
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        RoleText {
            objectName: "message"
            role: "body"
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Keystrel is bringing its database up to this version. With a long history this takes a few minutes; your runs are safe meanwhile, and the window opens as soon as it is done.")
        }
    }
}
