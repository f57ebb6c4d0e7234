import QtQuick
import QtQuick.Controls
import Keystrel.UI

// Holds the keyboard in a modal popup while it is open: Tab stays inside it (Qt's popups fence it), and
// an item beneath that takes the focus (a page that loads, a typing field that asks for it) hands it
// back. Declare one in every modal popup; see ModalSheets for the menus and the focus on closing.
QtObject {
    id: root

    required property Popup popup
    // False where the popup puts the focus somewhere of its own when it closes.
    property bool givesFocusBack: true
    property bool holds: false
    // The item of the popup that had the keyboard last, which gets it back.
    property Item lastFocused: null
    // That item while a popup this one opened (a menu, a picker, a sheet) has the keyboard: Qt hands the
    // focus back without its ring, or to the item even where it went away meanwhile (a Create Account
    // button once the account exists), where keys would still reach it.
    readonly property FocusReturn beforeNested: FocusReturn {}
    // Whether `lastFocused` showed its ring while it had the keyboard.
    property bool lastShowedFocus: false
    readonly property Item overlay: popup.Overlay.overlay

    function hold() {
        if (holds)
            return
        holds = true
        ModalSheets.hold(overlay ? overlay.Window.activeFocusItem : null)
    }

    function release() {
        if (!holds)
            return
        holds = false
        lastFocused = null
        beforeNested.forget()
        ModalSheets.release(givesFocusBack)
    }

    function remember(focused) {
        lastFocused = focused
        // Later: a control sets its ring as it takes the focus.
        Qt.callLater(() => { if (root.lastFocused === focused) root.lastShowedFocus = focused.visualFocus === true })
    }

    // Items in the overlay are this popup's or the popups it opened (menus, pickers, dialogs); the window's
    // root holds the focus for a moment while a popup closes.
    function takeBack() {
        const focused = overlay.Window.activeFocusItem
        if (!focused || UiKit.isWithin(overlay, focused))
            return
        if (UiKit.isWithin(focused, overlay)) {
            const content = popup.contentItem
            // Within the content, or on the popup around it: back from a popup this one opened.
            const isBack = content && (UiKit.isWithin(focused, content) || UiKit.isWithin(content, focused))
            if (isBack && beforeNested.kept)
                beforeNested.giveBack(Qt.PopupFocusReason)
            else if (isBack && UiKit.isWithin(focused, content))
                remember(focused)
            else if (!isBack)
                beforeNested.keep(lastFocused, lastShowedFocus)
            return
        }
        const target = lastFocused && lastFocused.visible ? lastFocused : popup.contentItem
        if (target)
            target.forceActiveFocus(Qt.PopupFocusReason)
    }
    Component.onDestruction: release()

    readonly property Connections popupSignals: Connections {
        target: root.popup
        function onAboutToShow() { root.hold() }
        function onAboutToHide() { root.release() }
    }
    readonly property Connections windowSignals: Connections {
        target: root.holds && root.overlay ? root.overlay.Window.window : null
        function onActiveFocusItemChanged() { root.takeBack() }
    }
}
