import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Results

// Explains one word of the heatmap against the session's median speed, with a button to drill it.
// `word` is a word analysis value, `medianCpm` the session's; `practice(text)` starts the drill.
Item {
    id: root

    property wordAnalysis word
    property real medianCpm: 0
    property var practice: text => {}

    // The word's speed over the median in single precision, or null without one.
    readonly property var ratio: word.hasSpeed && medianCpm > 0 ? Math.fround(word.cpm / medianCpm) : null
    readonly property var badge: ratio === null || (ratio >= 0.9 && ratio < 1.1)
                                 ? { text: qsTr("On pace"), color: ColorTokens.heatmapStop2 }
                                 : ratio >= 1.1 ? { text: qsTr("Faster than avg"), color: ColorTokens.heatmapStop4 }
                                                : { text: qsTr("Slower than avg"), color: ColorTokens.heatmapStop0 }
    readonly property string relativeText: {
        if (ratio === null)
            return ""
        const percent = roundedAway((ratio - 1) * 100)
        return qsTr("%1% vs your average").arg((percent >= 1 ? "+" : "") + ResultTexts.integerText(percent))
    }
    readonly property string mistakesText: {
        let text = word.mistakes === 0 ? qsTr("No mistakes")
                 : word.mistakes === 1 ? qsTr("1 mistake") : qsTr("%1 mistakes").arg(ResultTexts.integerText(word.mistakes))
        if (word.backspaces > 0)
            text += " · " + (word.backspaces === 1 ? qsTr("1 correction") : qsTr("%1 corrections").arg(ResultTexts.integerText(word.backspaces)))
        return text
    }

    function roundedAway(value) {
        return value < 0 ? -Math.round(-value) : Math.round(value)
    }

    function seconds(ticks) {
        return ResultTexts.secondsText(ticks)
    }

    width: 250
    implicitWidth: 250
    implicitHeight: column.implicitHeight + 24

    Accessible.role: Accessible.Grouping
    Accessible.name: "\"" + word.word + "\""

    // A soft shadow of black at 18 %, about 10 points wide, 4 points down: rings of fading black.
    Repeater {
        model: 5

        Rectangle {
            required property int index
            readonly property real spread: 2 * (index + 1)
            x: -spread
            y: 4 - spread
            width: parent.width + 2 * spread
            height: parent.height + 2 * spread
            radius: 13 + spread
            color: Qt.rgba(0, 0, 0, 0.18 / 5)
        }
    }

    // The card floats over the text: the translucent card fill lies on the window's own colour.
    Rectangle {
        anchors.fill: parent
        radius: 13
        color: ColorTokens.windowBackground

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: ColorTokens.cardFill
            border.width: 1
            border.color: ColorTokens.cardStroke
        }
    }

    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, badgeText.implicitHeight)

            RoleText {
                id: title
                objectName: "title"
                role: "bodyStrong"
                text: "\"" + root.word.word + "\""
                maximumLineCount: 1
                elide: Text.ElideRight
                width: Math.min(implicitWidth, parent.width - badgeText.implicitWidth - 8)
                anchors.left: parent.left
            }
            RoleText {
                id: badgeText
                objectName: "badge"
                role: "caption"
                tint: root.badge.color
                text: root.badge.text
                anchors.right: parent.right
                anchors.baseline: title.baseline
            }
        }

        Row {
            spacing: 16

            Repeater {
                model: [
                    { value: root.word.hasSpeed ? ResultTexts.integerText(root.roundedAway(root.word.wpm)) : "—",
                      label: qsTr("WPM"), isUnit: true },
                    { value: root.word.hasSpeed ? ResultTexts.integerText(root.roundedAway(root.word.cpm)) : "—",
                      label: qsTr("CPM"), isUnit: true },
                    { value: root.word.hasSpeed ? qsTr("%1s").arg(root.seconds(root.word.typingTime)) : "—",
                      label: qsTr("to type"), isUnit: false }
                ]

                Column {
                    required property var modelData
                    required property int index
                    objectName: "figure" + index

                    RoleText {
                        role: "subtitle"
                        monospacedDigits: true
                        text: parent.modelData.value
                    }
                    RoleText {
                        role: "eyebrow"
                        keepsCase: parent.modelData.isUnit
                        text: parent.modelData.label
                    }
                }
            }
        }

        RoleText {
            objectName: "relative"
            role: "caption"
            visible: root.ratio !== null
            text: root.relativeText
        }

        RoleText {
            objectName: "pause"
            role: "caption"
            visible: root.word.sequence >= 1
            tint: root.word.hasLongPause ? ColorTokens.heatmapStop0 : undefined
            text: qsTr("%1s pause before").arg(root.seconds(root.word.hesitation))
        }

        Text {
            objectName: "mistakes"
            text: root.mistakesText
            textFormat: Text.PlainText
            font: TextStyles.font("caption")
            color: root.word.mistakes !== 0 || root.word.backspaces !== 0 ? ColorTokens.heatmapStop0 : ColorTokens.heatmapStop4
        }

        StandardButtonStyle {
            objectName: "practiceButton"
            text: qsTr("Practice this word")
            font: TextStyles.font("caption")
            contentItem: Row {
                spacing: 4

                SymbolImage {
                    name: "repeat"
                    color: ColorTokens.label
                    width: 13
                    height: 13
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: qsTr("Practice this word")
                    textFormat: Text.PlainText
                    font: TextStyles.font("caption")
                    color: ColorTokens.label
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            topPadding: 4
            bottomPadding: 4
            leftPadding: 12
            rightPadding: 12
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Type \"%1\" on its own, %2 times").arg(root.word.word).arg(20)
            // A function handed in, which QML 6.4 cannot declare as such.
            onClicked: root.practice(root.word.word) // qmllint disable type
        }
    }
}
