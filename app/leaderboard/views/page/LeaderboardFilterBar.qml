import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Leaderboard

// The three filters of the board, in a row from 640 points on and in a column below, on the compact
// surface.
Rectangle {
    id: root

    property LeaderboardModel model
    property bool inline: true

    implicitHeight: fields.implicitHeight + 24
    radius: 10
    color: ColorTokens.cardFillSecondary

    SurfaceBorder {
        kind: "inset"
    }

    GridLayout {
        id: fields
        x: 12
        y: 12
        width: root.width - 24
        columns: root.inline ? 3 : 1
        columnSpacing: 24
        rowSpacing: 12

        FilterField {
            objectName: "periodFilter"
            label: qsTr("Period")
            inline: root.inline
            options: [{ title: qsTr("1 Hour"), value: "hour" }, { title: qsTr("Day"), value: "day" },
                      { title: qsTr("Month"), value: "month" }]
            value: root.model.period
            onChosen: value => root.model.period = value
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
        }
        FilterField {
            objectName: "boardFilter"
            label: qsTr("Board")
            inline: root.inline
            options: [{ title: qsTr("Ranked"), value: "ranked" }, { title: qsTr("Practice"), value: "practice" }]
            value: root.model.mode
            onChosen: value => root.model.mode = value
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
        }
        FilterField {
            objectName: "regionFilter"
            label: qsTr("Region")
            inline: root.inline
            options: [{ title: qsTr("Global"), value: "global" }, { title: qsTr("Country"), value: "country" }]
            value: root.model.region
            onChosen: value => root.model.region = value
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
        }
    }

    EntranceModifier {
        order: 0
    }
}
