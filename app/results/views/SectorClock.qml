import QtQuick
import Keystrel.UI
import Keystrel.Results

// The card's large clock: while running, for the gap window the last sector's signed gap in its colour and
// otherwise the live time, asked for 30 times a second without redrawing the card; once the run is over, its
// final time at once, so that a gap is never read as the run's time.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    // The sector closed last and the whole run's result; each invalid until there is one.
    property sectorResult lastSector
    property sectorResult overall
    property bool showsGap: false
    property bool isRunning: false
    property real elapsed: 0
    // Returns the elapsed ticks now.
    property var liveElapsed: () => root.elapsed

    function liveText() {
        // A function handed in, which QML 6.4 cannot declare as such.
        return ResultTexts.clockText(root.liveElapsed(), 2, "0.00", false) // qmllint disable type
    }

    readonly property string display: !isRunning ? "final" : showsGap && lastSector.isValid ? "gap" : "live"
    readonly property string shownText: display === "live" ? live.shownText : fixed.text

    implicitWidth: Math.max(live.implicitWidth, fixed.implicitWidth)
    implicitHeight: Math.max(live.implicitHeight, fixed.implicitHeight)

    Accessible.ignored: true

    ClockText {
        id: fixed
        objectName: "fixedClock"
        visible: root.display !== "live"
        anchors.centerIn: parent
        text: root.display === "gap"
              ? ResultTexts.clockText(root.lastSector.difference, 3, "0.00", true)
              : ResultTexts.clockText(root.elapsed, root.overall.isValid ? 3 : 2, "0.00", false)
        color: ColorTokens[ResultStyle.timingToken(root.display === "gap" ? root.lastSector.state
                                                   : root.overall.isValid ? root.overall.state : 0)]
    }

    Loader {
        id: liveLoader
        active: root.display === "live"
        anchors.centerIn: parent
        sourceComponent: LiveTimeLabel {
            objectName: "liveClock"
            text: root.liveText // qmllint disable unqualified
            font: TextStyles.clockFont()
            color: ColorTokens.timingNone
            template: "00:00.00"
            fps: 30
        }
    }

    // The live label's measure, kept while it is not shown so that the clock does not change size.
    QtObject {
        id: live
        readonly property real implicitWidth: liveMetrics.advanceWidth + 2
        readonly property real implicitHeight: fixed.implicitHeight
        readonly property string shownText: liveLoader.item ? (liveLoader.item as LiveTimeLabel).shownText : ""
    }
    TextMetrics {
        id: liveMetrics
        font: TextStyles.clockFont()
        text: "00:00.00"
    }
}
