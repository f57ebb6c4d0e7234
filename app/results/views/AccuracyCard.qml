import QtQuick
import Keystrel.UI
import Keystrel.Results

// The accuracy card of a finished run: the grade with the accuracy, and the mistyped words (each can
// start a drill) and characters.
CardSurface {
    id: root

    property accuracySummary summary
    property var drill: (word, length) => {}

    readonly property var grades: ({
        "bad": { emoji: "faceWithSteamFromNose", title: qsTr("Not Good"),
                 message: qsTr("Unfortunately, this wasn't your best effort. Let's try again and improve!") },
        "average": { emoji: "faceExhaling", title: qsTr("Could be Better"),
                     message: qsTr("Not bad, but there's room for improvement. Let's aim higher!") },
        "good": { emoji: "smirkingFace", title: qsTr("Good Job!"),
                  message: qsTr("Nice work! You're doing well, keep it up!") },
        "great": { emoji: "smilingFaceWithSunglasses", title: qsTr("You're on Fire!"),
                   message: qsTr("You're on the right track and showing great accuracy!") },
        "excellent": { emoji: "starStruck", title: qsTr("EXCELLENT!"),
                       message: qsTr("Fantastic! You've nailed it with excellent precision!") },
        "brilliant": { emoji: "hundredPoints", title: qsTr("BRILLIANT!!!"),
                       message: qsTr("Absolutely brilliant! You're setting new standards!") }
    })
    readonly property var grade: grades[summary.level] || grades.bad

    kind: "card"

    contentItem: Column {
        spacing: 20

        ResultHero {
            width: parent.width
            emoji: root.grade.emoji
            title: root.grade.title
            message: root.grade.message
            value: ResultTexts.accuracyText(root.summary.accuracy)
            figures: [
                { value: root.summary.words.length, label: qsTr("Wrong Words") },
                { value: root.summary.characters.length, label: qsTr("Wrong Characters") }
            ]
        }

        SplitLayout {
            mirrored: LayoutMirroring.enabled
            objectName: "mistakeSplit"
            width: parent.width
            breakpoint: 620
            spacing: 20
            leadingFraction: 0.5

            MistakeList {
                objectName: "mistypedWords"
                title: qsTr("Mistyped words:")
                counts: root.summary.words
                drill: root.drill
            }
            Rectangle {
                objectName: "divider"
                color: ColorTokens.separator
            }
            MistakeList {
                objectName: "mistypedCharacters"
                title: qsTr("Mistyped characters:")
                counts: root.summary.characters
            }
        }
    }
}
