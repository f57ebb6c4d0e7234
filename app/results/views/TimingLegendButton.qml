import QtQuick
import Keystrel.UI
import Keystrel.Results

// "Learn More": a popover below the button that explains the sector colours (and their symbols when
// colour alone must not tell them).
StandardButtonStyle {
    id: root

    property bool isShown: false

    readonly property var rows: [
        { state: 3, name: qsTr("Purple"), description: qsTr("Your fastest time on this text.") },
        { state: 2, name: qsTr("Green"), description: qsTr("Faster than your previous attempt.") },
        { state: 1, name: qsTr("Orange"), description: qsTr("Slower than both your previous and the best time.") }
    ]

    text: qsTr("Learn More")
    font: TextStyles.font("caption")
    topPadding: 4
    bottomPadding: 4
    leftPadding: 12
    rightPadding: 12

    onClicked: isShown = !isShown
    onIsShownChanged: isShown ? popover.open() : popover.close()

    HoverScaleModifier {}

    ResultPopover {
        id: popover
        objectName: "legendPopover"
        onClosed: root.isShown = false

        Item {
            implicitWidth: 332
            implicitHeight: legendColumn.implicitHeight + 32

            Column {
                id: legendColumn
                x: 16
                y: 16
                width: 300
                spacing: 8

                RoleText {
                    width: parent.width
                    role: "body"
                    wrapMode: Text.Wrap
                    text: qsTr("Each result is split into sectors showing your speed in different parts of the text, against your best time and your last one.")
                }

                Repeater {
                    model: root.rows

                    Item {
                        id: row
                        required property var modelData
                        required property int index
                        readonly property color tint: ColorTokens[ResultStyle.timingToken(modelData.state)]
                        readonly property bool showsSymbol: Appearance.isHighContrast

                        function escaped(text) {
                            return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                        }

                        objectName: "legendRow" + index
                        width: parent.width
                        height: line.implicitHeight

                        SymbolImage {
                            objectName: "symbol"
                            visible: row.showsSymbol
                            name: ResultStyle.timingSymbol(row.modelData.state)
                            color: row.tint
                            width: 12
                            height: 12
                            y: 3
                        }
                        Text {
                            id: line
                            objectName: "line"
                            x: row.showsSymbol ? 16 : 0
                            width: parent.width - x
                            wrapMode: Text.Wrap
                            textFormat: Text.StyledText
                            font: TextStyles.font("body")
                            color: ColorTokens.label
                            text: "<font color=\"" + row.tint + "\"><b>" + row.escaped(row.modelData.name) + "</b> – </font>"
                                  + row.escaped(row.modelData.description)
                        }
                    }
                }
            }
        }
    }
}
