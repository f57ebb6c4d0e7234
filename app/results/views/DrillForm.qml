import QtQuick
import Keystrel.UI
import Keystrel.Results

// Chooses how long a single-word drill is and starts it: `start(length)` gets the repetition count.
// Return presses Start.
FocusScope {
    id: root

    property string word
    property int length: DrillLengths.shortest

    signal start(int length)

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32
    focus: true

    Keys.onReturnPressed: root.start(root.length)
    Keys.onEnterPressed: root.start(root.length)

    Column {
        id: column
        x: 16
        y: 16
        spacing: 12

        RadioGroup {
            objectName: "lengths"
            focus: true
            label: qsTr("Select Length")
            options: DrillLengths.options
            value: root.length
            onActivated: chosen => root.length = chosen
        }

        AccentButtonStyle {
            objectName: "startButton"
            text: qsTr("Start")
            onClicked: root.start(root.length)
        }
    }
}
