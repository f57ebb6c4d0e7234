import QtQuick

// Page Up and Page Down scroll a page a screenful from whichever of its controls has the keyboard, so that
// the parts of a page the keyboard cannot stop at (charts, cards without actions) come into sight too. Give
// it the page's Flickable (a ScrollView's contentItem) and hand it the page's key presses:
// `Keys.onPressed: event => pageKeys.handle(event)` on an item around the page's controls.
QtObject {
    property Flickable flickable

    function handle(event) {
        if (!flickable || (event.key !== Qt.Key_PageDown && event.key !== Qt.Key_PageUp)
                || event.modifiers !== Qt.NoModifier)
            return
        const step = (event.key === Qt.Key_PageDown ? 1 : -1) * flickable.height * 0.9
        const first = flickable.originY
        const last = Math.max(first, flickable.originY + flickable.contentHeight - flickable.height)
        flickable.contentY = Math.max(first, Math.min(flickable.contentY + step, last))
        event.accepted = true
    }
}
