import QtQuick
import QtQuick.Layouts
import Keystrel.Leaderboard

// Second, first and third place side by side on one base line, each slot an equal share of the width; a
// place nobody holds keeps its slot empty.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
RowLayout {
    id: root

    property var rows: []

    spacing: 16

    Repeater {
        model: [1, 0, 2]

        Item {
            id: slot
            required property int modelData
            readonly property bool held: modelData < root.rows.length // qmllint disable unqualified

            implicitHeight: held && card.item ? (card.item as Item).implicitHeight : 1
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.minimumWidth: 0
            Layout.preferredHeight: implicitHeight
            Layout.alignment: Qt.AlignBottom

            Loader {
                id: card
                width: parent.width
                active: slot.held
                sourceComponent: LeaderboardPodiumCard {
                    objectName: "podium" + (slot.modelData + 1) // qmllint disable unqualified
                    width: card.width // qmllint disable unqualified
                    row: root.rows[slot.modelData] // qmllint disable unqualified
                    place: slot.modelData + 1 // qmllint disable unqualified
                }
            }
        }
    }
}
