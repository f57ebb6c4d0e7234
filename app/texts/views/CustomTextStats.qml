import QtQuick
import Keystrel.UI
import Keystrel.Texts

// The line of figures under a text: its words, best and last speed, and how often it was practised.
Row {
    id: root

    // One of the model's items.
    property customTextItem item

    spacing: 16
    topPadding: 2

    Repeater {
        model: [
            { label: qsTr("Words"), value: CustomTextFormat.whole(root.item.totalWords) },
            { label: qsTr("Best WPM"), value: CustomTextFormat.speed(root.item.bestWpm) },
            { label: qsTr("WPM"), value: CustomTextFormat.speed(root.item.lastWpm) },
            { label: qsTr("Total Practices"), value: CustomTextFormat.whole(root.item.runs) }
        ]

        Row {
            id: figureRow
            // A label and its value.
            required property var modelData

            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.label + " " + modelData.value

            RoleText {
                anchors.verticalCenter: parent.verticalCenter
                role: "caption"
                text: figureRow.modelData.label
            }
            Text {
                objectName: "figure"
                anchors.verticalCenter: parent.verticalCenter
                text: figureRow.modelData.value
                textFormat: Text.PlainText
                color: ColorTokens.label
                font: {
                    const figure = TextStyles.monospacedDigitFont("caption")
                    figure.weight = Font.DemiBold
                    return figure
                }
            }
        }
    }
}
