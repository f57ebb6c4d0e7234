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

    // The window it was opened from takes the keyboard back when it closes: without a window manager to
    // choose (a bare X server, a kiosk), none would be active and typing would reach nothing.
    onVisibleChanged: if (!visible && transientParent) transientParent.requestActivate()

    KeyboardShortcutsView {
        id: view
        anchors.fill: parent
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        focus: true
        Keys.onEscapePressed: root.close()
    }
}
