import QtQuick
import QtQuick.Window
import Keystrel.UI
import Keystrel.Shell

// The keyboard-shortcuts help window: exactly as large as its list.
Window {
    id: root
    objectName: "keyboard-shortcuts"

    title: qsTr("Keyboard Shortcuts")
    flags: Qt.Dialog
    color: ColorTokens.windowBackground
    width: view.implicitWidth
    height: view.implicitHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    KeyboardShortcutsView {
        id: view
        anchors.fill: parent
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        focus: true
        Keys.onEscapePressed: root.close()
    }
}
