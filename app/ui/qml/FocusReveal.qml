import QtQuick

// Scrolls what the keyboard's focus reaches into view: a control reached with Tab below or above the
// visible part of a scrolling page moves into sight, 16 points clear of the edge. Give it the window.
// A control may name a larger item to keep in sight instead (`revealedItem`: a row that opens below its
// button), which is revealed again as it grows while the control keeps the keyboard; its top stays in
// sight where it is taller than the page.
QtObject {
    id: root

    // The window whose focus it follows (a Window, or the QQuickView of a test).
    property QtObject window
    readonly property real margin: 16

    readonly property Item revealed: {
        const focused = window ? window.activeFocusItem : null
        return focused && focused.revealedItem ? focused.revealedItem : null
    }

    function reveal(control) {
        if (!control || control.visualFocus !== true)
            return
        const item = control.revealedItem ? control.revealedItem : control
        for (let flickable = item.parent; flickable; flickable = flickable.parent) {
            const scrolls = flickable.contentY !== undefined && flickable.flickableDirection !== undefined
                            && flickable.contentHeight > flickable.height
            if (!scrolls)
                continue
            const top = item.mapToItem(flickable.contentItem, 0, 0).y
            const bottom = top + item.height
            const last = flickable.contentHeight - flickable.height + flickable.originY
            if (top < flickable.contentY)
                flickable.contentY = Math.max(flickable.originY, top - margin)
            else if (bottom > flickable.contentY + flickable.height)
                flickable.contentY = Math.min(last, top - margin, bottom - flickable.height + margin)
            return
        }
    }

    property Connections connections: Connections {
        target: root.window
        // Once the focus has settled: a control sets its visual focus as it takes the focus.
        function onActiveFocusItemChanged() { Qt.callLater(() => root.reveal(root.window.activeFocusItem)) }
    }
    property Connections growth: Connections {
        target: root.revealed
        function onHeightChanged() { Qt.callLater(() => root.reveal(root.window.activeFocusItem)) }
    }
}
