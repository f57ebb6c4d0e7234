import QtQuick
import Keystrel.UI
import Keystrel.Results

// One bar per word in the given order (from the right in a right-to-left layout), shaded by the word's
// rank; pointing at a bar shows its word and speed above the plot.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
BarChart {
    id: root

    property var words: []
    // The sequence, as text, of the bar under the pointer; empty for none.
    readonly property string picked: selectedKey

    height: 150
    accessibleLabel: qsTr("Speed of each word")
    bars: (LayoutMirroring.enabled ? words.slice().reverse() : words).map(word => ({
        key: String(word.sequence),
        value: word.wpm,
        color: ResultStyle.speedShade(word.rank),
        label: word.word,
        valueText: qsTr("%1 WPM").arg(ResultTexts.integerText(word.wpm))
    }))

    annotation: Component {
        Rectangle {
            objectName: "pickedWord"
            implicitWidth: pickedColumn.implicitWidth + 12
            implicitHeight: pickedColumn.implicitHeight + 12
            width: implicitWidth
            height: implicitHeight
            radius: 10
            color: ColorTokens.cardFillSecondary
            border.width: 1
            border.color: ColorTokens.cardStroke

            Column {
                id: pickedColumn
                anchors.centerIn: parent

                RoleText {
                    role: "bodyStrong"
                    text: root.selectedBar ? root.selectedBar.label : "" // qmllint disable unqualified
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                RoleText {
                    role: "caption"
                    text: root.selectedBar ? root.selectedBar.valueText : "" // qmllint disable unqualified
                    anchors.horizontalCenter: parent.horizontalCenter
                }
            }
        }
    }
}
