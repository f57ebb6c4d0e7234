import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress

// The earlier runs of the text just practised, with its best run and the run just typed marked.
ColumnLayout {
    id: root

    // Race row values (see ProgressValues.h), in the practice model's order.
    property var races: []
    // The text's best total time in ticks, or -1 without one.
    property real bestTimeTicks: -1
    property string currentRaceID: ""
    // The moment the rows' times are told from (see RaceRows).
    property alias now: rows.now

    spacing: 8

    RowLayout {
        spacing: 8
        Accessible.role: Accessible.Heading
        Accessible.name: headerTitle.text + " " + headerCount.text
        RoleText { id: headerTitle; role: "bodyStrong"; text: qsTr("Races"); Accessible.ignored: true }
        Text {
            id: headerCount
            text: Number(root.races.length).toLocaleString(Qt.locale(), "f", 0)
            textFormat: Text.PlainText
            font: TextStyles.font("bodyStrong")
            color: ColorTokens.secondaryLabel
            Accessible.ignored: true
        }
    }

    RoleText {
        objectName: "emptyState"
        visible: root.races.length === 0
        role: "title"
        tint: ColorTokens.secondaryLabel
        text: qsTr("No previous attempts for this text")
        Layout.topMargin: 8
        Layout.bottomMargin: 8
    }

    RaceRows {
        id: rows
        visible: root.races.length > 0
        races: root.races
        surface: "card"
        bestTimeTicks: root.bestTimeTicks
        currentRaceID: root.currentRaceID
        Layout.fillWidth: true
    }
}
