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
    // Whether the popup's first control takes the keyboard with its ring as the popup opens, unless the
    // content gave it to an item of its own: for the sheets that load their content and leave it on the
    // loader.
    property bool focusesFirstControl: false
    // FocusReveal's room at a scrolling page's edge.
    readonly property real revealMargin: 16
    property bool awaitsLayout: false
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

    // Later than the popup's own handlers and its content's completion, which may choose the control. The
    // first control the popup shows whole: one further down its scrolling rows stays unfocused, so that
    // the sheet opens showing its top (its Done button may take the keyboard instead), and Tab reaches it,
    // scrolling it into view.
    function focusFirstControl() {
        const content = popup.contentItem
        if (!focusesFirstControl || !popup.opened || !content || !overlay)
            return
        const focused = overlay.Window.activeFocusItem
        if (focused && focused !== content && UiKit.isWithin(focused, content))
            return
        const first = content.nextItemInFocusChain(true)
        for (let control = first; control && control !== content && UiKit.isWithin(control, content);
             control = control.nextItemInFocusChain(true)) {
            if (liesInView(control, content)) {
                control.forceActiveFocus(Qt.TabFocusReason)
                return
            }
            if (control.nextItemInFocusChain(true) === first)
                return
        }
    }

    // Whether every scrolling page of the popup from the item up to its content shows the item whole, with
    // the room FocusReveal keeps at an edge.
    function liesInView(item, content) {
        for (let page = item.parent; page && page !== content.parent; page = page.parent) {
            if (page.contentY === undefined || page.flickableDirection === undefined)
                continue
            const top = item.mapToItem(page.contentItem, 0, 0).y
            if (top < page.contentY || top + item.height + revealMargin > page.contentY + page.height)
                return false
        }
        return true
    }

    // The popup's rows are laid out in the frame after it opens: the first control is chosen once the
    // window has polished its items for that frame.
    function focusFirstControlLaidOut() {
        if (!focusesFirstControl || !popup.opened || !overlay || !overlay.Window.window)
            return
        awaitsLayout = true
        overlay.Window.window.update()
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
        function onOpened() { root.focusFirstControlLaidOut() }
        function onAboutToHide() { root.awaitsLayout = false; root.release() }
    }
    // Emitted before the window polishes its items; the first control is looked at after that.
    readonly property Connections frameSignals: Connections {
        target: root.awaitsLayout && root.overlay ? root.overlay.Window.window : null
        function onAfterAnimating() {
            root.awaitsLayout = false
            // Qt's own type description of the Qt object lists callLater as a property, not a method.
            Qt.callLater(root.focusFirstControl) // qmllint disable type
        }
    }
    readonly property Connections windowSignals: Connections {
        target: root.holds && root.overlay ? root.overlay.Window.window : null
        function onActiveFocusItemChanged() { root.takeBack() }
    }
}
