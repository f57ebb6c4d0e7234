import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress

// Race rows one under the other with dividers between them, on a surface. The lists show a page of ten
// at a time, so every shown row is built.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Rectangle {
    id: root

    // Race row values (see ProgressValues.h), in order.
    property var races: []
    // How many of them to show; all when negative.
    property int shown: -1
    // The run marked best by its time (its totalTimeTicks), or -1; the run just typed, or "".
    property real bestTimeTicks: -1
    property string currentRaceID: ""
    property string surface: "inset"
    // The moment the rows' times ("2 minutes ago") are told from; it follows the clock while the rows are
    // on show, and a run just typed is told from a moment after it.
    property date now: new Date()

    readonly property var shownRaces: shown < 0 ? races : races.slice(0, shown)

    onRacesChanged: now = new Date()

    Timer {
        interval: 30000
        repeat: true
        running: root.visible && root.shownRaces.length > 0
        onTriggered: root.now = new Date()
        onRunningChanged: if (running) root.now = new Date()
    }

    implicitHeight: list.implicitHeight
    radius: surface === "card" ? 20 : 10
    color: surface === "card" ? ColorTokens.cardFill : ColorTokens.cardFillSecondary

    SurfaceBorder { kind: root.surface; z: 1 }

    // A layout, not a positioner: a positioner leaves out rows that have no width yet, and a list that
    // measures nothing would get no width from the layout around it, so that its rows were never placed.
    ColumnLayout {
        id: list
        objectName: "rows"
        width: parent.width
        spacing: 0

        Repeater {
            model: root.shownRaces

            ColumnLayout {
                id: entry
                required property raceRow modelData
                required property int index
                spacing: 0
                Layout.fillWidth: true

                RaceRow {
                    Layout.fillWidth: true
                    race: entry.modelData
                    practicedAtText: RaceTimes.relativeText(entry.modelData.practicedAt, root.now) // qmllint disable unqualified
                    isBest: root.bestTimeTicks >= 0 && entry.modelData.hasTime && entry.modelData.bestComparedTicks === root.bestTimeTicks // qmllint disable unqualified
                    isCurrent: root.currentRaceID !== "" && entry.modelData.id === root.currentRaceID // qmllint disable unqualified
                }
                Rectangle {
                    visible: entry.index < root.shownRaces.length - 1 // qmllint disable unqualified
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: ColorTokens.separator
                }
            }
        }
    }
}
