import QtQuick
import Keystrel.Albums

// Marks its parent as a cover tile of an album for the cover flight: it tells the flight where the tile
// stands (in the overlay's coordinates) when it is first laid out, when the pointer comes over it, and just
// before a flight of its album, and hides the tile while the album's cover flies back to it. Without an
// album or a flight it does nothing.
Item {
    id: root

    property string albumID
    property url url
    property real radius: 0
    // The overlay above the tile, found once the tile is placed; none outside an overlay.
    property CoverFlightOverlay overlay: null
    readonly property CoverFlight flight: overlay ? overlay.flight : null
    readonly property Item tile: parent
    readonly property bool isActive: flight !== null && albumID !== ""
    readonly property string key: isActive ? flight.newTileKey() : ""
    readonly property bool isReturning: isActive && flight.revision >= 0 && flight.isReturning(albumID)

    function report() {
        if (!isActive || !tile)
            return
        const frame = tile.mapToItem(overlay.frameSpace, 0, 0, tile.width, tile.height)
        flight.registerSource(albumID, key, frame, url, radius)
    }

    anchors.fill: parent

    Binding {
        target: root.tile
        property: "opacity"
        value: 0
        when: root.isReturning
    }

    HoverHandler {
        enabled: root.isActive
        onHoveredChanged: {
            if (hovered)
                root.report()
            root.flight.hover(root.albumID, root.key, hovered)
        }
    }

    Connections {
        target: root.isActive ? root.flight : null
        function onAboutToFly(albumID) {
            if (albumID === root.albumID)
                root.report()
        }
    }

    // Once the tile is placed. A timer of the tile's own, not a deferred call: a rail that drops the tile
    // before then (it scrolled out, the model changed) destroys the timer with it.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            root.overlay = CoverFlights.overlayAbove(root)
            root.report()
        }
    }
}
