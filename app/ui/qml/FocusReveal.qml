import QtQuick

// Scrolls what the keyboard's focus reaches into view: a control reached with Tab below or above the
// visible part of a scrolling page, or beside the visible part of a row that scrolls sideways, moves into
// sight, 16 points clear of the edge. Give it the window.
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
        // A row that scrolls sideways (a rail of cards) brings the item in along it; the first page that
        // scrolls down brings it in from above or below.
        for (let flickable = item.parent; flickable; flickable = flickable.parent) {
            if (flickable.contentX === undefined || flickable.flickableDirection === undefined)
                continue
            if (flickable.contentWidth > flickable.width && flickable.flickableDirection !== Flickable.VerticalFlick) {
                const left = item.mapToItem(flickable.contentItem, 0, 0).x
                const right = left + item.width
                const first = flickable.originX - (flickable.leftMargin || 0)
                const last = flickable.originX + flickable.contentWidth + (flickable.rightMargin || 0) - flickable.width
                if (left < flickable.contentX)
                    flickable.contentX = Math.max(first, left - margin)
                else if (right > flickable.contentX + flickable.width)
                    flickable.contentX = Math.min(last, left - margin, right - flickable.width + margin)
            }
            if (flickable.contentHeight > flickable.height && flickable.flickableDirection !== Flickable.HorizontalFlick) {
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
    }

    property Connections connections: Connections {
        target: root.window
        // Once the focus has settled: a control sets its visual focus as it takes the focus. (Qt's own type
        // description of the Qt object lists callLater as a property, not a method.)
        function onActiveFocusItemChanged() { Qt.callLater(() => root.reveal(root.window.activeFocusItem)) } // qmllint disable type
    }
    property Connections growth: Connections {
        target: root.revealed
        function onHeightChanged() { Qt.callLater(() => root.reveal(root.window.activeFocusItem)) } // qmllint disable type
    }
}
