import QtQuick
import Keystrel.UI
import Keystrel.Results

// The speed card of a finished run: the grade with the run's speed, its other figures, and the speed of
// every word as bars and as chips that start a drill of their word. `drill(word, length)` is called on the
// main thread; the share picture sets `isPicture`, which hides the sort picker.
CardSurface {
    id: root

    property speedSummary summary
    property var drill: (word, length) => {}
    property bool isPicture: false

    // The headline and the cheer of each speed grade, as the result summary names them.
    readonly property var levels: ({
        "slow": { emoji: "drum", title: qsTr("Steady Start!"),
                  message: qsTr("You're off to a steady start. Keep pushing forward! Every step counts!") },
        "belowAverage": { emoji: "highSpeedTrain", title: qsTr("Gaining Momentum!"),
                          message: qsTr("You're gaining momentum. Keep it up! You're doing better than you think!") },
        "average": { emoji: "waterWave", title: qsTr("Great Pace!"),
                     message: qsTr("You're doing great! Keep maintaining this pace! Consistency is key!") },
        "aboveAverage": { emoji: "fire", title: qsTr("Fantastic Speed!"),
                          message: qsTr("Fantastic! You're moving faster than most! Keep up the excellent work!") },
        "fast": { emoji: "rocket", title: qsTr("Impressive Speed!"),
                  message: qsTr("Impressive speed! Keep up the excellent work! You're on fire!") },
        "veryFast": { emoji: "faceScreamingInFear", title: qsTr("Blazing Fast!"),
                      message: qsTr("You're blazing through! Amazing job! You're unstoppable!") },
        "extremelyFast": { emoji: "hotFace", title: qsTr("Lightning Speed!"),
                           message: qsTr("Incredible! You're at lightning speed! You're a true champion!") }
    })
    readonly property var level: levels[summary.level] || levels["slow"]

    kind: "card"

    contentItem: Column {
        spacing: 20

        ResultHero {
            width: parent.width
            emoji: root.level.emoji
            title: root.level.title
            message: root.level.message
            value: ResultTexts.integerText(root.summary.wpm)
            unit: qsTr("WPM")
            figures: [
                { value: root.summary.typedWords, label: qsTr("Total Words") },
                { value: root.summary.typedCharacters, label: qsTr("Total Characters") }
            ]
        }

        SplitLayout {
            mirrored: LayoutMirroring.enabled
            objectName: "speedSplit"
            width: parent.width
            breakpoint: 620
            spacing: 20
            leadingFraction: 0.4

            SpeedFigures {
                summary: root.summary
            }
            Rectangle {
                objectName: "divider"
                color: ColorTokens.separator
            }
            SpeedWords {
                summary: root.summary
                drill: root.drill
                isPicture: root.isPicture
            }
        }
    }
}
