import QtQuick
import Keystrel.UI
import Keystrel.Results

// The timing card: who is timed, the large clock beside the time to beat, and one bar per sector. While the
// run goes on, for three seconds after a sector closes the clock shows that sector's gap; once it is over
// the clock shows the final time. The card is redrawn only when its values change; the live clock refreshes on its own.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Rectangle {
    id: root

    property sectorTimer timer
    property bool isRunning: false
    property real elapsed: 0
    property var liveElapsed: () => root.elapsed
    // A ranked opponent, invalid when the user races their own best.
    property racer competitor
    property bool showsGap: false

    readonly property int closedCount: timer.sectors.length
    readonly property string targetText: ResultTexts.clockText(timer.targetTime, 3, qsTr("No Time"), false)
    readonly property string spokenSummary: {
        const parts = [qsTr("Time %1").arg(ResultTexts.clockText(elapsed, timer.overall.isValid ? 3 : 2, "0.00", false))]
        parts.push(competitor.isValid ? qsTr("%1's time %2").arg(competitor.name).arg(targetText)
                              : qsTr("Your best %1").arg(targetText))
        for (let i = 0; i < timer.sectors.length; ++i) {
            const sector = timer.sectors[i]
            parts.push(qsTr("Sector %1: %2, %3").arg(ResultTexts.integerText(i + 1))
                       .arg(ResultTexts.clockText(sector.time, 3, "0.00", false))
                       .arg(ResultTexts.timingSpokenText(sector.state)))
        }
        return parts.join(". ")
    }

    function restartGap() {
        gapWindow.stop()
        showsGap = closedCount > 0
        if (showsGap)
            gapWindow.start()
    }

    onClosedCountChanged: restartGap()
    onVisibleChanged: if (visible) restartGap()
    Component.onCompleted: restartGap()

    implicitWidth: Math.max(280, bars.implicitWidth)
    implicitHeight: column.implicitHeight
    radius: 10
    color: ColorTokens.cardFillSecondary
    border.width: 1
    border.color: ColorTokens.cardStroke
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Sector timing")
    Accessible.description: spokenSummary

    Timer {
        id: gapWindow
        objectName: "gapWindow"
        interval: 3000
        onTriggered: root.showsGap = false
    }

    Column {
        id: column
        width: root.width
        Accessible.ignored: true

        TimedTypistHeader {
            width: parent.width
            competitor: root.competitor
        }

        Rectangle {
            objectName: "clocks"
            x: 1
            width: parent.width - 2
            height: Math.max(clock.implicitHeight, target.implicitHeight, 34) + 24
            color: ColorTokens.cardFill

            readonly property real side: Math.max(110, (width - 32 - 32 - 1) / 2)

            SectorClock {
                id: clock
                x: 16
                width: parent.side
                anchors.verticalCenter: parent.verticalCenter
                lastSector: root.timer.sector(root.closedCount - 1)
                overall: root.timer.overall
                showsGap: root.showsGap
                isRunning: root.isRunning
                elapsed: root.elapsed
                liveElapsed: root.liveElapsed
            }

            Rectangle {
                x: clock.x + clock.width + 16
                width: 1
                height: 34
                anchors.verticalCenter: parent.verticalCenter
                color: ColorTokens.separator
            }

            Column {
                id: target
                objectName: "target"
                x: clock.x + clock.width + 33
                width: parent.side
                anchors.verticalCenter: parent.verticalCenter

                RoleText {
                    role: "caption"
                    text: qsTr("Best")
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                RollingFigures {
                    objectName: "targetTime"
                    text: root.targetText
                    font: TextStyles.clockFont()
                    color: ColorTokens.label
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                RoleText {
                    objectName: "you"
                    role: "caption"
                    text: qsTr("You")
                    visible: !root.competitor.isValid
                    anchors.horizontalCenter: parent.horizontalCenter
                }
            }
        }

        Item {
            id: bars
            objectName: "bars"
            width: parent.width
            implicitWidth: 16 + root.timer.sectorCount * 70 + Math.max(0, root.timer.sectorCount - 1) * 4
            height: barRow.height + 12

            Row {
                id: barRow
                x: 8
                y: 6
                spacing: 4

                readonly property real share: root.timer.sectorCount > 0
                    ? Math.max(70, (bars.width - 16 - spacing * (root.timer.sectorCount - 1)) / root.timer.sectorCount)
                    : 0

                Repeater {
                    model: root.timer.sectorCount

                    SectorBar {
                        required property int index
                        objectName: "sector" + index
                        width: barRow.share // qmllint disable unqualified
                        number: index + 1
                        result: root.timer.sector(index) // qmllint disable unqualified
                    }
                }
            }
        }
    }
}
