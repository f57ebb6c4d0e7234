import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress

// Three cards over the speed progress: now against the first tests, now against the last 25, and the time
// practised with its eight weeks.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
AdaptiveTrioLayout {
    id: root

    property speedProgress speed

    readonly property int runs: speed.runs
    readonly property var improvement: speed.improvement
    readonly property practiceTime practice: speed.practice
    // Card 1's change: only once the first ten tests are behind.
    readonly property var firstChange: speed.first !== null && speed.now !== null && runs >= 11 ? speed.now - speed.first : null

    threeColumnBreakpoint: 760
    twoColumnBreakpoint: 520
    spacing: 20
    mirrored: LayoutMirroring.enabled

    function changeColor(change) {
        return change >= 1 ? ColorTokens.success : change < 0 ? ColorTokens.danger : ColorTokens.secondaryLabel
    }
    function changeText(change) {
        const number = Number(change).toLocaleString(Qt.locale(), "f", 0)
        return change >= 1 ? qsTr("+%1 WPM").arg(number) : qsTr("%1 WPM").arg(number)
    }
    function spokenSpeed(value) {
        return value === null ? qsTr("no speed yet") : value + " WPM"
    }
    function seriesValue(summary) {
        return summary === null ? ""
             : qsTr("From %1 to %2 WPM, lowest %3, highest %4").arg(summary.first).arg(summary.last)
                   .arg(summary.lowest).arg(summary.highest)
    }

    component SpeedValue: Row {
        property var value
        spacing: 4
        RoleText { role: "metric"; text: ProgressWords.figure(parent.value) }
        RoleText {
            role: "caption"
            text: qsTr("WPM")
            anchors.baseline: parent.children[0].baseline
        }
    }

    component Sparkchart: Sparkline {
        Layout.fillWidth: true
        Layout.preferredHeight: 76
        markText: value => Number(value).toLocaleString(Qt.locale(), "f", 0)
    }

    WidgetCard {
        objectName: "firstRunsCard"
        title: qsTr("Now vs First Test")
        description: qsTr("Your speed now, compared with the average of your first 10 tests.")
        note: root.speed.firstNote !== "" ? root.speed.firstNote : root.runs === 0 ? ProgressWords.noTestsYet : ""

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 12

            FirstThatFits {
                objectName: "comparison"
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Speed")
                Accessible.description: {
                    let text = qsTr("First tests %1, now %2").arg(root.spokenSpeed(root.speed.first)).arg(root.spokenSpeed(root.speed.now))
                    if (root.firstChange !== null)
                        text += ", " + (root.firstChange >= 1 ? "+" : "") + root.firstChange + " WPM"
                    return text
                }

                Row {
                    spacing: 8
                    ValuesRow {}
                    ChangeChip { anchors.verticalCenter: parent.verticalCenter }
                }
                Column {
                    spacing: 4
                    ValuesRow {}
                    ChangeChip {}
                }
            }
            Item { Layout.fillHeight: true }
            Sparkchart {
                points: root.speed.history
                accessibleLabel: qsTr("Your speed across every test, oldest first")
                accessibleValue: root.seriesValue(root.speed.historySummary)
            }
        }
    }

    component ValuesRow: Row {
        spacing: 8
        Accessible.ignored: true
        SpeedValue { value: root.speed.first } // qmllint disable unqualified
        SymbolImage {
            id: arrow
            name: "arrow.forward"
            color: ColorTokens.secondaryLabel
            width: 12
            height: 12
            anchors.verticalCenter: parent.verticalCenter
            // The arrow points the way the reading goes.
            transform: Scale { origin.x: 6; xScale: arrow.LayoutMirroring.enabled ? -1 : 1 }
        }
        SpeedValue { value: root.speed.now } // qmllint disable unqualified
    }

    component ChangeChip: Rectangle {
        visible: root.firstChange !== null // qmllint disable unqualified
        width: chipText.implicitWidth + 16
        height: chipText.implicitHeight + 6
        radius: height / 2
        readonly property color tone: root.changeColor(root.firstChange) // qmllint disable unqualified
        color: Qt.rgba(tone.r, tone.g, tone.b, 0.14)
        Accessible.ignored: true
        Text {
            id: chipText
            anchors.centerIn: parent
            text: root.firstChange !== null ? root.changeText(root.firstChange) : "" // qmllint disable unqualified
            textFormat: Text.PlainText
            font: TextStyles.captionStrong()
            color: parent.tone
        }
    }

    WidgetCard {
        objectName: "improvementCard"
        title: qsTr("Speed Over Time")
        description: qsTr("Are you faster than usual right now? Your speed now, compared with your average over your last 25 tests.")
        note: root.improvement !== null && root.improvement.note !== "" ? root.improvement.note
            : root.runs === 0 ? ProgressWords.noTestsYet : ""

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 12
            visible: root.improvement !== null

            FirstThatFits {
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: changeFigure.text + ", " + recentLine.text

                Row {
                    spacing: 12
                    RoleText {
                        id: changeFigure
                        role: "metric"
                        tint: root.improvement !== null && root.improvement.change !== null ? root.changeColor(root.improvement.change) : undefined
                        text: root.improvement === null ? "" : root.improvement.change === null ? "\u2013"
                            : root.changeText(root.improvement.change)
                    }
                    RoleText {
                        id: recentLine
                        role: "caption"
                        text: root.improvement !== null ? qsTr("Last %n tests", "", root.improvement.compared) : ""
                        anchors.baseline: changeFigure.baseline
                    }
                }
                Column {
                    spacing: 2
                    RoleText { role: "metric"; tint: changeFigure.tint; text: changeFigure.text }
                    RoleText { role: "caption"; text: recentLine.text }
                }
            }
            RoleText {
                role: "body"
                text: root.improvement !== null ? root.improvement.rateLine : ""
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Item { Layout.fillHeight: true }
            Sparkchart {
                points: root.improvement !== null ? root.improvement.timeline : []
                accessibleLabel: qsTr("Your speed over your last tests")
                accessibleValue: root.improvement !== null ? root.seriesValue(root.improvement.timelineSummary) : ""
            }
        }
    }

    WidgetCard {
        objectName: "practiceTimeCard"
        title: qsTr("Total Time Practiced")
        description: qsTr("All the time you have spent typing, on every kind of text.")
        note: root.practice.runs > 0 ? qsTr("About %1 per test. %2 this week.").arg(root.practice.perTestText).arg(root.practice.thisWeekText) : ""

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 12

            RoleText { role: "metric"; text: root.practice.totalText }

            FirstThatFits {
                Layout.fillWidth: true
                Row {
                    spacing: 16
                    CountPair { label: qsTr("Tests"); value: root.practice.runs }
                    CountPair { label: qsTr("Days practiced"); value: root.practice.days }
                }
                Column {
                    spacing: 4
                    CountPair { label: qsTr("Tests"); value: root.practice.runs }
                    CountPair { label: qsTr("Days practiced"); value: root.practice.days }
                }
            }
            Item { Layout.fillHeight: true }
            BarChart {
                objectName: "weeksChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 76
                // Whole minutes, so that a few minutes of practice do not mark 0.5 and 1.5 as "1" and "2".
                minimumStep: 1
                barRadius: 5
                gradientFill: true
                accessibleLabel: qsTr("Minutes practiced, the last 8 weeks")
                bars: Array.from(root.practice.weeks).map(week => ({
                    key: week.key,
                    value: week.minutes,
                    color: ColorTokens.chart0,
                    label: qsTr("Week of %1").arg(week.weekOf),
                    valueText: week.roundedMinutes === null ? "" : qsTr("%n minute(s)", "", week.roundedMinutes)
                }))
            }
        }
    }

    component CountPair: Row {
        property string label
        property var value
        spacing: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: label + " " + valueText.text
        RoleText { role: "caption"; text: parent.label; Accessible.ignored: true }
        RoleText {
            id: valueText
            role: "caption"
            monospacedDigits: true
            text: Number(parent.value).toLocaleString(Qt.locale(), "f", 0)
            Accessible.ignored: true
        }
    }
}
