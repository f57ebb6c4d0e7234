import QtQuick
import Keystrel.UI
import Keystrel.Results

// The speed card's figure rows: characters per minute, time, top and minimum word speed.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Grid {
    id: root

    property speedSummary summary

    readonly property var rows: [
        { label: qsTr("Speed CPM:"), value: qsTr("%1 CPM").arg(ResultTexts.integerText(summary.cpm)) },
        { label: qsTr("Time:"), value: ResultTexts.minutesSecondsText(summary.totalTime) },
        { label: qsTr("Top Speed:"), value: qsTr("%1 WPM").arg(ResultTexts.integerText(summary.topWpm)) },
        { label: qsTr("Minimum Speed:"), value: qsTr("%1 WPM").arg(ResultTexts.integerText(summary.minimumWpm)) }
    ]

    columns: 2
    columnSpacing: 20
    rowSpacing: 12

    Repeater {
        model: root.rows.length * 2

        RoleText {
            required property int index
            readonly property var row: root.rows[Math.floor(index / 2)] // qmllint disable unqualified
            readonly property bool isLabel: index % 2 === 0

            objectName: isLabel ? "label" + Math.floor(index / 2) : "value" + Math.floor(index / 2)
            role: isLabel ? "bodyStrong" : "subtitle"
            monospacedDigits: !isLabel
            text: isLabel ? row.label : row.value
            Accessible.ignored: isLabel
            Accessible.name: isLabel ? "" : row.label + " " + row.value
        }
    }
}
