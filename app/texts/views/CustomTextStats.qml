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

    // A label and its value.
    component Figure: Row {
        id: figureRow

        required property string label
        required property string value

        spacing: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: label + " " + value

        RoleText {
            anchors.verticalCenter: parent.verticalCenter
            role: "caption"
            text: figureRow.label
        }
        Text {
            objectName: "figure"
            anchors.verticalCenter: parent.verticalCenter
            text: figureRow.value
            textFormat: Text.PlainText
            color: ColorTokens.label
            font: {
                const figure = TextStyles.monospacedDigitFont("caption")
                figure.weight = Font.DemiBold
                return figure
            }
        }
    }

    Figure {
        label: qsTr("Words")
        value: CustomTextFormat.whole(root.item.totalWords)
    }
    Figure {
        label: qsTr("Best WPM")
        value: CustomTextFormat.speed(root.item.bestWpm)
    }
    Figure {
        label: qsTr("WPM")
        value: CustomTextFormat.speed(root.item.lastWpm)
    }
    Figure {
        label: qsTr("Total Practices")
        value: CustomTextFormat.whole(root.item.runs)
    }
}
