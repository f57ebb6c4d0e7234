pragma Singleton
import QtQuick

// Finds the cover flight overlay that hosts an item: the nearest ancestor that says it is one.
QtObject {
    function overlayAbove(item) {
        for (let above = item ? item.parent : null; above; above = above.parent) {
            if (above.isCoverFlightOverlay === true)
                return above
        }
        return null
    }
}
