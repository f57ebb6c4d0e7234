import QtQuick
import QtQuick.Controls as QQC
import Keystrel.UI
import Keystrel.Texts

// The content field: the kit's text area in look and fields, over an editor that lays out only what is in
// view, so that a pasted text of a million characters still takes every key at once. Its context menu
// goes through the editor's own undo and clipboard, so that the checks and the undo steps stay as keys
// make them.
Item {
    id: root

    property alias text: editor.text
    property string placeholder
    property bool isRightToLeft: false
    property real minHeight: 80
    property bool hasError: false
    property string label

    implicitHeight: Math.max(minHeight, editor.implicitHeight + 2)
    implicitWidth: 200

    Accessible.name: label !== "" ? label : placeholder

    // The editor's menu, open while it is shown.
    readonly property alias editMenu: editMenu

    TextAreaChrome {
        anchors.fill: parent
        placeholder: root.placeholder
        showsPlaceholder: editor.length === 0 && !editor.inputMethodComposing
        isRightToLeft: root.isRightToLeft
        hasError: root.hasError
        isFocused: editor.activeFocus
    }

    BlockTextEdit {
        id: editor
        objectName: "editor"
        anchors.fill: parent
        anchors.margins: 1
        font: TextStyles.systemFont(15)
        color: ColorTokens.label
        selectionColor: ColorTokens.accent
        selectedTextColor: "white"
        topPadding: 6
        bottomPadding: 6
        leftPadding: 11
        rightPadding: 11
        rightToLeft: root.isRightToLeft
        focus: true
        Accessible.role: Accessible.EditableText
        Accessible.name: root.label !== "" ? root.label : root.placeholder
        Accessible.multiLine: true
        Accessible.focusable: true
        onContextMenuRequested: (position, byKeyboard) => editMenu.show(position, byKeyboard)
    }

    QQC.ScrollBar {
        id: scrollBar
        objectName: "scrollBar"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 1
        orientation: Qt.Vertical
        visible: editor.contentHeight > editor.height + 0.5
        size: editor.contentHeight > 0 ? Math.min(1, editor.height / editor.contentHeight) : 1
        position: editor.contentHeight > 0 ? editor.contentY / editor.contentHeight : 0
        onPositionChanged: if (pressed) editor.contentY = position * editor.contentHeight
        policy: QQC.ScrollBar.AsNeeded
        // Shown while the text scrolls and a moment after, or while the pointer is on it.
        active: hovered || pressed || scrolling.running
    }

    // The menu sits in the window's overlay, outside the mirrored content, so its items mirror themselves.
    // The window's palette gives every colour group the same text colour, so an item that cannot act is
    // dimmed here.
    component EditItem: QQC.MenuItem {
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        opacity: enabled ? 1 : 0.4
    }

    KitMenu {
        id: editMenu
        objectName: "editMenu"

        readonly property bool hasSelection: editor.selectionStart !== editor.selectionEnd
        readonly property bool isMirrored: Application.layoutDirection === Qt.RightToLeft

        // It opens towards the side the interface reads to; opened from the keyboard, the first item that
        // can act is highlighted.
        function show(position, byKeyboard) {
            popup(editor, isMirrored ? position.x - width : position.x, position.y)
            if (byKeyboard)
                highlightFirstItem()
        }

        onClosed: editor.forceActiveFocus(Qt.PopupFocusReason)

        EditItem {
            objectName: "undoItem"
            text: qsTr("Undo")
            enabled: editor.canUndo
            onTriggered: editor.undo()
        }
        EditItem {
            objectName: "redoItem"
            text: qsTr("Redo")
            enabled: editor.canRedo
            onTriggered: editor.redo()
        }
        QQC.MenuSeparator {}
        EditItem {
            objectName: "cutItem"
            text: qsTr("Cut")
            enabled: editMenu.hasSelection
            onTriggered: editor.cut()
        }
        EditItem {
            objectName: "copyItem"
            text: qsTr("Copy")
            enabled: editMenu.hasSelection
            onTriggered: editor.copy()
        }
        EditItem {
            objectName: "pasteItem"
            text: qsTr("Paste")
            enabled: editor.canPaste
            onTriggered: editor.paste()
        }
        EditItem {
            objectName: "deleteItem"
            text: qsTr("Delete")
            enabled: editMenu.hasSelection
            onTriggered: editor.remove(editor.selectionStart, editor.selectionEnd)
        }
        QQC.MenuSeparator {}
        EditItem {
            objectName: "selectAllItem"
            text: qsTr("Select All")
            enabled: editor.length > 0 && (editor.selectionStart > 0 || editor.selectionEnd < editor.length)
            onTriggered: editor.selectAll()
        }
    }

    Timer {
        id: scrolling
        interval: 1000
    }

    Connections {
        target: editor
        function onContentYChanged() { scrolling.restart() }
    }
}
