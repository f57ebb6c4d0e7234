import QtQuick
import QtQuick.Layouts
import Keystrel.Practice

// The race lanes above the practice text: the user's, and the ghost's when the run has one.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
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
            racer: lanes.ghostRacer // qmllint disable unqualified
            isGhost: lanes.ghostIsOwn // qmllint disable unqualified
            fraction: lanes.ghostFraction // qmllint disable unqualified
            finishedWpm: lanes.ghostFinishedWpm // qmllint disable unqualified
            position: lanes.ghostPosition // qmllint disable unqualified
            motion: lanes.ghostMotion // qmllint disable unqualified
        }
    }
}
