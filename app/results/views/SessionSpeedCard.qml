import QtQuick
import Keystrel.UI
import Keystrel.Results

// The speed card of a finished run: the grade with the run's speed, its other figures, and the speed of
// every word as bars and as chips that start a drill of their word. `drill(word, length)` is called on the
// main thread; the share picture sets `isPicture`, which hides the sort picker.
CardSurface {
    id: root

    property var summary
    property var drill: (word, length) => {}
    property bool isPicture: false

    readonly property var emojiByLevel: ({
        "slow": "drum", "belowAverage": "highSpeedTrain", "average": "waterWave", "aboveAverage": "fire",
        "fast": "rocket", "veryFast": "faceScreamingInFear", "extremelyFast": "hotFace"
    })

    kind: "card"

    contentItem: Column {
        spacing: 20

        ResultHero {
            width: parent.width
            emoji: root.emojiByLevel[root.summary.level] || "drum"
            title: qsTranslate("SpeedLevel", root.summary.title)
            message: qsTranslate("SpeedLevel", root.summary.message)
            value: ResultTexts.integerText(root.summary.wpm)
            unit: "WPM"
            figures: [
                { value: root.summary.typedWords, label: qsTr("Total Words") },
                { value: root.summary.typedCharacters, label: qsTr("Total Characters") }
            ]
        }

        SplitLayout {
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
