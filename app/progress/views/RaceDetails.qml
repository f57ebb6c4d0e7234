import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Progress

// Six figure tiles of one run, under its row when it is expanded.
CardGridLayout {
    id: root

    property raceRow race

    columns: 3
    minColumnWidth: 130
    spacing: 8
    mirrored: LayoutMirroring.enabled

    component Tile: Rectangle {
        id: tile
        property string label
        property string value
        property string help

        implicitWidth: column.implicitWidth + 16
        implicitHeight: column.implicitHeight + 12
        radius: 6
        color: ColorTokens.cardFillSecondary

        Accessible.role: Accessible.StaticText
        Accessible.name: label + " " + value

        Column {
            id: column
            x: 8
            y: 6
            width: tile.width - 16
            spacing: 2
            RoleText { role: "caption"; text: tile.label; width: parent.width; elide: Text.ElideRight; Accessible.ignored: true }
            RoleText { role: "bodyStrong"; monospacedDigits: true; text: tile.value; Accessible.ignored: true }
        }

        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered
        ToolTip.delay: 600
        ToolTip.text: help
    }

    Tile { label: qsTr("Speed CPM"); value: ProgressWords.figure(root.race.cpm); help: qsTr("Speed in Characters Per Minute") }
    Tile { label: qsTr("Speed WPM"); value: ProgressWords.figure(root.race.wpm); help: qsTr("Speed in Words Per Minute") }
    Tile { label: qsTr("Top Speed"); value: ProgressWords.figure(root.race.topWpm); help: qsTr("Top Speed in WPM") }
    Tile { label: qsTr("Min Speed"); value: ProgressWords.figure(root.race.minWpm); help: qsTr("Min Speed in WPM") }
    Tile { objectName: "totalTimeTile"; label: qsTr("Total Time"); value: root.race.hasTime ? root.race.timeText : "\u2014"; help: qsTr("Total time of the race") }
    Tile { label: qsTr("Accuracy"); value: root.race.accuracyDetailText; help: qsTr("Accuracy in Percentage") }
}
