import QtQuick
import Keystrel.UI
import Keystrel.Results

// One sector of the run: its time over a thin bar, both in the colour of the sector's timing state, with
// the state's symbol when colour alone must not tell it. `result` is invalid while the sector is open.
Item {
    id: root

    property sectorResult result
    property int number: 1

    readonly property int state: result.isValid ? result.state : 0
    readonly property color tint: ColorTokens[ResultStyle.timingToken(state)]
    readonly property string symbol: Appearance.isHighContrast ? ResultStyle.timingSymbol(state) : ""

    implicitWidth: Math.max(70, label.implicitWidth)
    implicitHeight: label.implicitHeight + 1 + 4

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Sector %1").arg(ResultTexts.integerText(number))
    Accessible.description: timeText.text

    Row {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2

        SymbolImage {
            objectName: "symbol"
            visible: root.symbol !== ""
            name: root.symbol
            color: root.tint
            width: 10
            height: 10
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        Text {
            id: timeText
            objectName: "time"
            text: root.result.isValid ? ResultTexts.clockText(root.result.time, 3, qsTr("No Time"), false) : qsTr("No Time")
            textFormat: Text.PlainText
            maximumLineCount: 1
            font: TextStyles.calloutMonospaced()
            color: root.tint
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Rectangle {
        objectName: "bar"
        y: label.height + 1
        width: root.width
        height: 4
        radius: 1
        color: root.tint
    }
}
