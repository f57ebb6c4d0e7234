import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Texts

// The visible texts in one inset list with one selected row. A right click opens the row's menu, a
// double click practises it, and the Delete key asks before deleting the selected one.
ListView {
    id: root

    property CustomTextsModel texts
    // The page's selection and the deletion waiting for its answer.
    property TextChoice choice

    // The row's menu, open while it is shown.
    readonly property alias textMenu: menu
    // The moment the rows' ages are told from; it follows the clock while the list is on show.
    property date now: new Date()

    // Whether the list shows its ring, as the kit's controls tell: while it has the keyboard itself or
    // through its current row (not one of a row's buttons), when the keyboard brought it there (Tab, the
    // page's shortcut, a menu closed with a key), not a click.
    readonly property bool visualFocus: holdsKeyboard && reachedByKeyboard
    readonly property bool holdsKeyboard: activeFocus && (Window.activeFocusItem === root
                                                          || Window.activeFocusItem.parent === contentItem)
    property bool reachedByKeyboard: false
    readonly property LastInput lastInput: LastInput { window: root.Window.window }
    onHoldsKeyboardChanged: reachedByKeyboard = holdsKeyboard && lastInput.fromKeyboard

    // A text just written is told from a moment after it.
    onCountChanged: now = new Date()

    Timer {
        interval: 30000
        repeat: true
        running: root.visible
        onTriggered: root.now = new Date()
        onRunningChanged: if (running) root.now = new Date()
    }

    // The loaded item (of all items, not only the visible ones) that an action names, or null.
    function loadedItem(id) {
        const found = root.texts.item(id)
        return found.isValid ? found : null
    }

    // The index of the visible item with that id, or -1.
    function visibleIndex(id) {
        const items = root.texts.visibleItems
        for (let index = 0; index < items.length; ++index) {
            if (items[index].id === id)
                return index
        }
        return -1
    }

    // At the pointer, or from the keyboard below the start of the selected row.
    function openMenu(id, byKeyboard) {
        const found = loadedItem(id)
        if (found === null)
            return
        menu.item = found
        const row = byKeyboard ? itemAtIndex(visibleIndex(id)) : null
        if (row)
            menu.popup(row, menu.isMirrored ? row.width - 16 : 16, row.height - 8)
        else
            menu.popup()
        // It opens towards the side the interface reads to.
        if (menu.isMirrored)
            menu.x -= menu.width
    }

    function askToDelete(id) {
        const found = loadedItem(id)
        if (found !== null)
            root.choice.pendingDeletion = found
    }

    function symbol(name) {
        return "qrc:/keystrel/Icons/" + name + ".svg"
    }

    function moveSelection(step) {
        const items = root.texts.visibleItems
        if (items.length === 0)
            return
        let index = visibleIndex(root.choice.selection)
        index = index < 0 ? 0 : Math.max(0, Math.min(items.length - 1, index + step))
        root.choice.selection = items[index].id
        positionViewAtIndex(index, ListView.Contain)
    }

    model: root.texts ? root.texts.visibleItems : []
    clip: true
    focus: true
    activeFocusOnTab: true
    topMargin: 12
    bottomMargin: 20
    leftMargin: 20
    rightMargin: 20
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Accessible.role: Accessible.List
    Accessible.name: qsTr("My Texts")

    Keys.onDeletePressed: askToDelete(root.choice.selection)
    // The Menu key and Shift+F10 open the selected row's menu, as a right click does.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers & Qt.ShiftModifier)) {
            openMenu(root.choice.selection, true)
            event.accepted = true
        }
    }
    Keys.onUpPressed: moveSelection(-1)
    Keys.onDownPressed: moveSelection(1)
    Keys.onReturnPressed: {
        if (loadedItem(root.choice.selection) !== null)
            root.texts.practise(root.choice.selection)
    }

    // The inset group the rows sit in.
    Rectangle {
        parent: root.contentItem
        z: -1
        x: 0
        y: 0
        width: root.width - root.leftMargin - root.rightMargin
        height: root.contentHeight
        radius: 10
        color: ColorTokens.cardFill
        // Ringed while the keyboard holds the list: the arrows then move the selection.
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.6)
                                       : ColorTokens.cardStroke
        visible: root.count > 0
    }

    // qmllint disable unqualified
    // Each row is made in this file's context, where `root` is always found; the lint of Qt 6.4 takes every
    // id outside an inline component for unqualified.
    delegate: Item {
        id: row

        required property customTextItem modelData
        required property int index
        readonly property bool selected: root.choice.selection === modelData.id

        width: root.width - root.leftMargin - root.rightMargin
        height: content.implicitHeight + 12 + 16

        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: 7
            color: Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b,
                           Appearance.isDark ? 0.28 : 0.16)
            visible: row.selected
        }

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            height: 1
            color: ColorTokens.separator
            visible: row.index < root.count - 1
        }

        // Under the row, whose buttons take their own clicks.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: mouse => {
                // The menu acts on the row it was opened on, so that row is the one highlighted.
                root.choice.selection = row.modelData.id
                if (mouse.button === Qt.RightButton) {
                    root.openMenu(row.modelData.id)
                    return
                }
                // A click on the list that holds the keyboard already takes its ring away, as on a control.
                root.reachedByKeyboard = false
                root.forceActiveFocus()
                root.choice.selection = row.modelData.id
            }
            onDoubleClicked: mouse => {
                if (mouse.button === Qt.LeftButton)
                    root.texts.practise(row.modelData.id)
            }
        }

        CustomTextRow {
            id: content
            objectName: "row"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            item: row.modelData
            now: root.now
            onPractice: root.texts.practise(row.modelData.id)
            onToggleHighlight: root.texts.toggleHighlight(row.modelData.id)
        }
    }
    // qmllint enable unqualified

    // The menu sits in the window's overlay, outside the mirrored content, so its items mirror themselves.
    component TextMenuItem: MenuItem {
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    }

    KitMenu {
        id: menu
        objectName: "textMenu"

        // The text the menu was opened on.
        property customTextItem item
        readonly property bool isMirrored: Application.layoutDirection === Qt.RightToLeft

        TextMenuItem {
            text: qsTr("Practice")
            icon.source: root.symbol("play.fill")
            icon.color: ColorTokens.label
            onTriggered: root.texts.practise(menu.item.id)
        }
        TextMenuItem {
            text: menu.item.isHighlighted ? qsTr("Remove Highlight") : qsTr("Highlight Text")
            icon.source: root.symbol(menu.item.isHighlighted ? "star.slash" : "star")
            icon.color: ColorTokens.label
            onTriggered: root.texts.toggleHighlight(menu.item.id)
        }
        TextMenuItem {
            text: qsTr("Duplicate Text")
            icon.source: root.symbol("plus.square.on.square")
            icon.color: ColorTokens.label
            onTriggered: root.texts.duplicate(menu.item.id)
        }
        MenuSeparator {}
        TextMenuItem {
            text: qsTr("Delete…")
            icon.source: root.symbol("trash")
            icon.color: ColorTokens.danger
            palette.windowText: ColorTokens.danger
            onTriggered: root.choice.pendingDeletion = menu.item
        }
    }
}
