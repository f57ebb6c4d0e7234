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
    minimumWidth: view.implicitWidth
    maximumWidth: view.implicitWidth
    minimumHeight: view.implicitHeight
    maximumHeight: view.implicitHeight

    KeyboardShortcutsView {
        id: view
        anchors.fill: parent
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        focus: true
        Keys.onEscapePressed: root.close()
    }
}
