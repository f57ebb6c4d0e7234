import QtQuick
import Keystrel.Albums

// Marks its parent as the cover at the head of an album page: it tells the flight where the cover stands
// when it is laid out, when it moves or resizes, and just before a flight of its album (which lands an
// arriving cover there), and hides the cover while its flight arrives.
Item {
    id: root

    property string albumID
    property real radius: 0
    property CoverFlightOverlay overlay: null
    readonly property CoverFlight flight: overlay ? overlay.flight : null
    readonly property Item cover: parent
    readonly property bool isArriving: flight !== null && flight.revision >= 0 && flight.isArriving(albumID)

    function report() {
        if (!flight || !cover)
            return
        const frame = cover.mapToItem(overlay.frameSpace, 0, 0, cover.width, cover.height)
        flight.registerDestination(albumID, frame, radius)
    }

    anchors.fill: parent

    Binding {
        target: root.cover
        property: "opacity"
        value: 0
        when: root.isArriving
    }

    Connections {
        target: root.flight
        function onAboutToFly(albumID) {
            if (albumID === root.albumID)
                root.report()
        }
    }

    // Once the cover is placed, and again after each resize has settled. A timer of the cover's own, not a
    // deferred call: a page or list that drops the cover before then destroys the timer with it.
    onWidthChanged: placing.restart()
    onHeightChanged: placing.restart()
    Timer {
        id: placing
        interval: 0
        running: true
        onTriggered: {
            if (!root.overlay)
                root.overlay = CoverFlights.overlayAbove(root)
            root.report()
        }
    }
}
