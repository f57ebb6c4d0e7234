import QtQuick
import Keystrel.UI
import Keystrel.Albums

// Hosts the cover flight above its content: the tiles and the album page inside find it, and the flying
// cover is drawn over everything, laid out left to right whatever the interface's direction so that the
// frames it is given are never mirrored. While motion is reduced no flight starts.
Item {
    id: root

    property CoverFlight flight
    default property alias content: holder.data
    readonly property bool isCoverFlightOverlay: true
    // The item whose coordinates every frame of the flight is in.
    readonly property Item frameSpace: flightLayer

    Binding {
        target: root.flight
        property: "isEnabled"
        value: !Appearance.motionReduced
        when: root.flight !== null
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    Item {
        id: flightLayer
        anchors.fill: parent
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Accessible.ignored: true

        FlyingCover {
            id: cover
            objectName: "flyingCover"
            anchors.fill: parent
            flight: root.flight
        }
    }

    FrameAnimation {
        running: root.flight !== null && root.flight.isMoving
        onTriggered: cover.step()
    }
}
