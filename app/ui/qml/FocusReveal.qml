import QtQuick

// Scrolls what the keyboard's focus reaches into view: a control reached with Tab below or above the
// visible part of a scrolling page moves into sight, 16 points clear of the edge. Give it the window.
QtObject {
    id: root

    // The window whose focus it follows (a Window, or the QQuickView of a test).
    property QtObject window
    readonly property real margin: 16

    function reveal(item) {
        if (!item || item.visualFocus !== true)
            return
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
                flickable.contentY = Math.min(last, bottom - flickable.height + margin)
            return
        }
    }

    property Connections connections: Connections {
        target: root.window
        // Once the focus has settled: a control sets its visual focus as it takes the focus.
        function onActiveFocusItemChanged() { Qt.callLater(() => root.reveal(root.window.activeFocusItem)) }
    }
}
