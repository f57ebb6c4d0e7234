import QtQuick
import Keystrel.UI
import Keystrel.Practice
import Keystrel.Results

// The result of the run just ended: speed and accuracy, the mistyped words as drills, the heatmap's
// findings, and whether the run was saved.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Column {
    id: root

    required property PracticeModel practice
    // The run's summaries; until one ends the model has none and these the invalid defaults.
    property speedSummary noSpeed
    property accuracySummary noAccuracy
    readonly property speedSummary speed: practice.speedSummary ?? noSpeed
    readonly property accuracySummary accuracy: practice.accuracySummary ?? noAccuracy
    property int drillLength: 20

    spacing: 12

    Banner {
        width: root.width
        visible: root.practice.saveFailure !== ""
        severity: "error"
        title: root.practice.saveFailure
        message: root.practice.saveFailureReason
        StandardButtonStyle {
            visible: root.practice.canRetrySave
            text: "Try Again"
            onClicked: root.practice.retrySave()
        }
    }

    Row {
        spacing: 24
        visible: root.speed.isValid

        Column {
            spacing: 4
            RoleText { role: "title"; text: root.speed.isValid ? root.speed.title : "" }
            RoleText { role: "body"; text: root.speed.isValid ? root.speed.message : ""; width: 520; wrapMode: Text.Wrap }
            RoleText {
                role: "caption"
                text: (root.practice.isPersonalBest ? "A personal best! " : "")
                      + (root.practice.hasOutcome ? "Saved · runs of this text: " + root.practice.historyCount : "Saving…")
            }
        }
        FigureTile { title: "WPM"; value: root.speed.isValid ? root.speed.wpm : 0 }
        FigureTile { title: "CPM"; value: root.speed.isValid ? root.speed.cpm : 0 }
        FigureTile { title: "Accuracy"; value: root.accuracy.isValid ? ResultTexts.accuracyText(root.accuracy.accuracy) : "" }
        FigureTile { title: "Words"; value: root.speed.isValid ? root.speed.typedWords : 0 }
        FigureTile { title: "Fastest word"; value: root.speed.isValid ? root.speed.topWpm + " WPM" : "" }
    }

    RoleText {
        role: "body"
        text: root.practice.phase === "timedOut" ? "Time's up: this run has no heatmap."
              : root.practice.isAnalyzingHeatmap ? "Analysing your run…"
              : root.practice.heatmap ? "Median " + Math.round(root.practice.heatmap.medianCpm) + " CPM · slowest: "
                + root.practice.heatmap.slowestWords.map(word => word.word).join(", ")
              : ""
    }

    Row {
        spacing: 8
        visible: root.accuracy.isValid && root.accuracy.words.length > 0
        RoleText { role: "body"; text: "Drill a mistyped word:"; anchors.verticalCenter: parent.verticalCenter }
        SegmentedControl {
            accessibleLabel: "Drill length"
            value: root.drillLength
            options: [{ title: "10", value: 10 }, { title: "20", value: 20 }, { title: "40", value: 40 }, { title: "80", value: 80 }]
            onActivated: value => root.drillLength = value
            anchors.verticalCenter: parent.verticalCenter
        }
        Repeater {
            model: root.accuracy.words
            PillButtonStyle {
                required property mistakeCount modelData
                text: modelData.text + " ×" + modelData.count
                onClicked: root.practice.makeWordDrill(modelData.text, root.drillLength) // qmllint disable unqualified
            }
        }
    }
}
