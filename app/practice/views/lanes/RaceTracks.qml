import QtQuick
import QtQuick.Layouts
import Keystrel.Practice

// The race lanes above the practice text: the user's, and the ghost's when the run has one.
ColumnLayout {
    id: root

    required property PracticeModel model
    readonly property alias lanes: lanes

    spacing: 4

    RaceLanes {
        id: lanes
        model: root.model
    }

    RaceTrackRow {
        objectName: "typistLane"
        Layout.fillWidth: true
        racer: lanes.typist
        fraction: lanes.typistFraction
        finishedWpm: lanes.typistFinishedWpm
        position: lanes.typistPosition
    }

    Loader {
        objectName: "ghostLane"
        active: lanes.hasGhost
        visible: active
        Layout.fillWidth: true
        sourceComponent: RaceTrackRow {
            racer: lanes.ghostRacer
            isGhost: lanes.ghostIsOwn
            fraction: lanes.ghostFraction
            finishedWpm: lanes.ghostFinishedWpm
            position: lanes.ghostPosition
            motion: lanes.ghostMotion
        }
    }
}
