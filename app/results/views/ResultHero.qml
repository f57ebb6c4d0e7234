import QtQuick
import Keystrel.UI
import Keystrel.Results

// The headline of a result card: a large emoji with the grade's title and message, and the run's main
// figure with its unit above a row of secondary figures ({ value, label }). The figure side always reads
// left to right.
SplitLayout {
    id: root
    mirrored: LayoutMirroring.enabled

    property string emoji
    property string title
    property string message
    property string value
    // Empty shows no unit.
    property string unit
    property var figures: []

    breakpoint: 560
    spacing: 20
    leadingFraction: 0.62

    Accessible.role: Accessible.StaticText
    Accessible.name: {
        const parts = [title, message, value]
        if (unit !== "")
            parts.push(unit)
        for (const figure of figures)
            parts.push(ResultTexts.integerText(figure.value) + " " + figure.label)
        return parts.join(", ")
    }

    Item {
        id: headline
        objectName: "headline"
        // Measured on unwrapped copies: a wrapped text's own implicit width follows the width it is given,
        // which here follows this implicit width.
        implicitWidth: picture.width + 16 + Math.max(titleMeasure.implicitWidth, messageMeasure.implicitWidth)
        implicitHeight: Math.max(picture.height, texts.implicitHeight)
        Accessible.ignored: true

        RoleText { id: titleMeasure; visible: false; role: "titleLarge"; text: root.title }
        RoleText { id: messageMeasure; visible: false; role: "bodyStrong"; text: root.message }

        EmojiIcon {
            id: picture
            emoji: root.emoji
            size: "large"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
        }

        Column {
            id: texts
            anchors.left: picture.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            RoleText {
                id: titleText
                role: "titleLarge"
                text: root.title
                width: parent.width
                wrapMode: Text.Wrap
            }
            RoleText {
                id: messageText
                objectName: "message"
                role: "bodyStrong"
                text: root.message
                width: parent.width
                wrapMode: Text.Wrap
            }
        }
    }

    Item {
        id: figureSide
        objectName: "figureSide"
        implicitWidth: Math.max(valueRow.implicitWidth, figureRow.implicitWidth)
        implicitHeight: valueRow.implicitHeight + 4 + figureRow.implicitHeight
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Accessible.ignored: true

        Row {
            id: valueRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Text {
                id: valueText
                objectName: "value"
                text: root.value
                textFormat: Text.PlainText
                color: ColorTokens.label
                font: {
                    const chosen = TextStyles.monospacedDigitFont("display")
                    chosen.weight = Font.Black
                    chosen.italic = true
                    return chosen
                }
            }
            RoleText {
                objectName: "unit"
                role: "subtitle"
                italic: true
                text: root.unit
                visible: root.unit !== ""
                anchors.baseline: valueText.baseline
            }
        }

        Row {
            id: figureRow
            objectName: "figures"
            y: valueRow.height + 4
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Repeater {
                model: root.figures

                Row {
                    id: entry
                    required property var modelData
                    required property int index
                    spacing: 12

                    Rectangle {
                        objectName: "figureSeparator"
                        visible: entry.index > 0
                        width: 1
                        height: 36
                        color: ColorTokens.separator
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Column {
                        RoleText {
                            role: "subtitle"
                            monospacedDigits: true
                            text: ResultTexts.integerText(entry.modelData.value)
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                        RoleText {
                            role: "caption"
                            text: entry.modelData.label
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                    }
                }
            }
        }
    }
}
