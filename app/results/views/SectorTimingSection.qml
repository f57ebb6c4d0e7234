import QtQuick
import Keystrel.UI
import Keystrel.Results

// The timing of one run, sector by sector, before, during and after it: a title row with the colour
// legend, and the timing card. `phase` is the practice phase's name; only "running" matters here.
Item {
    id: root

    property sectorTimer timer
    property string phase
    property real elapsed: 0
    property var liveElapsed: () => root.elapsed
    property racer competitor

    implicitWidth: card.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, legend.implicitHeight)

            RoleText {
                id: heading
                role: "bodyStrong"
                text: qsTr("Timing")
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Accessible.Heading
            }
            TimingLegendButton {
                id: legend
                objectName: "legendButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        SectorsTimingCard {
            id: card
            objectName: "card"
            width: parent.width
            timer: root.timer
            isRunning: root.phase === "running"
            elapsed: root.elapsed
            liveElapsed: root.liveElapsed
            competitor: root.competitor
        }
    }
}
