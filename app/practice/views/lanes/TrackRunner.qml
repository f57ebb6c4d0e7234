import QtQuick
import QtQuick.Window
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// The runner of a race lane: the racer's round picture inside its tyre, rolling along the lane. It moves
// by itself: to each new distance in a 0.25 s glide, or along a running ghost's whole replay.
Item {
    id: root

    property racer racer
    property bool isGhost: false
    property real size: 48
    property real pictureSize: 30
    property real distance: 0
    property real travel: 0
    // A TrackMotion while a ghost runs.
    property var motion: undefined
    readonly property bool isRightToLeft: LayoutMirroring.enabled
    readonly property alias runner: runnerMotion

    RunnerMotion {
        id: runnerMotion
        distance: root.distance
        travel: root.travel
        motion: root.motion
        animates: !Appearance.motionReduced
        inWindow: root.Window.window !== null
        pixelRatio: root.Screen.devicePixelRatio > 0 ? root.Screen.devicePixelRatio : 1
    }

    Item {
        id: mover
        objectName: "mover"
        width: root.size
        height: root.size
        y: (root.height - root.size) / 2
        x: root.isRightToLeft ? root.width - root.size - runnerMotion.shownDistance : runnerMotion.shownDistance
        opacity: root.isGhost ? 0.5 : 1

        Avatar {
            anchors.centerIn: parent
            size: root.pictureSize
            name: root.racer.name
            imageURL: root.racer.pictureURL
        }

        // The tyre turns forward as it rolls: clockwise along a lane that runs to the right.
        RunnerTyre {
            objectName: "tyre"
            anchors.fill: parent
            wpm: root.racer.wpm
            rotation: Appearance.motionReduced ? 0
                      : (root.isRightToLeft ? -1 : 1) * runnerMotion.shownDistance / 6 * 180 / Math.PI
        }
    }
}
