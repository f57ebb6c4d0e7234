import QtQuick
import Keystrel.UI
import Keystrel.Leaderboard

// A racer's speed in their speed style and "WPM" after it on one base line, left to right in every
// interface, never cut.
Item {
    id: root

    property int wpm: 0
    property cardTextStyle speedStyle

    Accessible.ignored: true
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    implicitWidth: figure.implicitWidth + 4 + unit.implicitWidth
    implicitHeight: figure.implicitHeight
    baselineOffset: figure.baselineOffset

    StyledText {
        id: figure
        objectName: "figure"
        width: implicitWidth
        text: Number(root.wpm).toLocaleString(Qt.locale(), "f", 0)
        textStyle: root.speedStyle
        role: "metric"
        size: 26
        announced: false
    }

    RoleText {
        id: unit
        x: figure.width + 4
        anchors.baseline: figure.baseline
        role: "caption"
        text: qsTr("WPM")
        Accessible.ignored: true
    }
}
