import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// One lane of the race: the bar, the runner, and once it has finished its speed and its place.
RowLayout {
    id: root

    property racer racer
    property real fraction: 0
    property bool isGhost: false
    // -1 while still running.
    property real finishedWpm: -1
    // 0 while still running.
    property int position: 0
    property var motion: undefined
    readonly property real clampedFraction: Math.max(0, Math.min(1, fraction))
    // Whole, so that the lane's accessible name is built again only when the figure it reads changes.
    readonly property int percent: Math.round(clampedFraction * 100)
    readonly property alias runner: runner

    spacing: 8

    Accessible.role: Accessible.Indicator
    Accessible.name: (isGhost ? qsTr("Ghost") : racer.name)
                     + (position > 0 ? qsTr(", finished %1").arg(position)
                                     : qsTr(", %1 percent").arg(percent))

    Item {
        id: track
        objectName: "track"
        Layout.fillWidth: true
        implicitHeight: 48
        readonly property real travel: Math.max(0, width - 48)
        Accessible.ignored: true

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 20
            radius: 5
            color: ColorTokens.cardFillSecondary
        }

        Row {
            objectName: "finishLabel"
            visible: root.finishedWpm >= 0
            anchors.centerIn: parent
            spacing: 6
            opacity: 0.7
            LayoutMirroring.enabled: false

            RoleText {
                id: finishSpeed
                role: "subtitle"
                italic: true
                text: ResultTexts.integerText(Math.round(root.finishedWpm))
            }
            RoleText {
                role: "body"
                italic: true
                text: qsTr("WPM")
                y: finishSpeed.baselineOffset - baselineOffset
            }
        }

        TrackRunner {
            id: runner
            anchors.fill: parent
            racer: root.racer
            isGhost: root.isGhost
            motion: root.motion
            distance: root.clampedFraction * track.travel
            travel: track.travel
        }
    }

    Item {
        implicitWidth: 30
        implicitHeight: 30
        Accessible.ignored: true

        EmojiIcon {
            objectName: "medal"
            anchors.centerIn: parent
            visible: root.position >= 1 && root.position <= 3
            emoji: ["firstPlaceMedal", "secondPlaceMedal", "thirdPlaceMedal"][Math.max(0, root.position - 1)] || ""
            size: "tile"
        }
    }
}
