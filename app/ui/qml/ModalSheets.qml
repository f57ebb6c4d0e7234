pragma Singleton
import QtQuick

// The modal sheets open in the window, each held through its `SheetKeyboard`. While one is open, the
// window's menu shortcuts stand still (Qt blocks the pages' own shortcuts, but not the menus'); when the
// last one closes, the keyboard goes back to the item that had it before the first one opened.
QtObject {
    property int count: 0
    readonly property bool isOpen: count > 0
    // What had the keyboard before the first sheet opened; a sheet that opens as another closes keeps it.
    readonly property FocusReturn focusBefore: FocusReturn {}

    function hold(focused) {
        if (count === 0)
            focusBefore.keep(focused)
        ++count
    }

    // `givesFocusBack` false: the closing sheet has placed the focus itself.
    function release(givesFocusBack) {
        count = Math.max(0, count - 1)
        if (!givesFocusBack)
            focusBefore.forget()
        // Later, so that a sheet that opens as this one closes holds the keyboard in turn. (Qt's own type
        // description of the Qt object lists callLater as a property, not a method.)
        Qt.callLater(giveBack) // qmllint disable type
    }

    function giveBack() {
        if (count === 0)
            focusBefore.giveBack(Qt.PopupFocusReason)
    }
}
