import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress

// The tests of one day of the user's calendar by two-hour slot, with the day's practice time, and the
// buttons that step back through earlier days and forward to today.
WidgetCard {
    id: root

    // The day's value, not valid before the first load.
    property trainingDay trainingDay
    property bool canGoBack: false
    property bool canGoForward: false

    // Asks for the day `by` days away (-1 or 1).
    signal stepped(int by)
    readonly property int busiest: {
        let most = 0
        for (const count of trainingDay.counts)
            most = Math.max(most, count)
        return most
    }

    title: qsTr("Your training time")
    description: qsTr("Shows your finished tests across the day, grouped into two-hour slots. Each bar is how many tests you finished in that window.")

    trailing: PageButtons {
        previousHelp: qsTr("Previous day")
        nextHelp: qsTr("Next day")
        canGoBack: root.canGoBack
        canGoForward: root.canGoForward
        onBack: root.stepped(-1)
        onForward: root.stepped(1)
    }

    ColumnLayout {
        visible: root.trainingDay.isValid
        width: parent.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            RoleText {
                objectName: "dayTitle"
                role: "bodyStrong"
                text: root.trainingDay.title
                maximumLineCount: 1
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Rectangle {
                implicitWidth: badge.implicitWidth + 16
                implicitHeight: badge.implicitHeight + 4
                radius: height / 2
                color: ColorTokens.cardFillSecondary
                RoleText {
                    id: badge
                    objectName: "durationBadge"
                    anchors.centerIn: parent
                    role: "bodyStrong"
                    monospacedDigits: true
                    text: root.trainingDay.durationText
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 200

            BarChart {
                id: chart
                objectName: "slotsChart"
                anchors.fill: parent
                barRadius: 5
                minimumStep: 1
                gradientFill: true
                showsCategoryLabels: true
                categoryLabelSpan: 2
                accessibleLabel: qsTr("Tests by time of day")
                bars: {
                    const list = []
                    for (let slot = 0; slot < root.trainingDay.counts.length; ++slot) {
                        const count = root.trainingDay.counts[slot]
                        const label = root.trainingDay.slotLabels[slot]
                        list.push({
                            key: slot,
                            value: count,
                            color: ColorTokens.performanceColor(root.busiest > 0 ? count / root.busiest : 0),
                            label: label,
                            valueText: ProgressWords.testCount(count),
                            categoryLabel: slot % 2 === 0 ? label : ""
                        })
                    }
                    return list
                }
                Accessible.description: {
                    const entries = []
                    for (const bar of bars) {
                        if (bar.value > 0)
                            entries.push(bar.label + ": " + bar.valueText)
                    }
                    return entries.join(", ")
                }
            }

            Column {
                objectName: "emptyDay"
                anchors.centerIn: parent
                spacing: 4
                visible: root.trainingDay.isValid && root.trainingDay.runs === 0
                SymbolImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "clock"
                    color: ColorTokens.tertiaryLabel
                    width: 22
                    height: 22
                    Accessible.ignored: true
                }
                RoleText {
                    role: "bodyStrong"
                    tint: ColorTokens.secondaryLabel
                    text: qsTr("No tests on this day")
                }
            }
        }
    }
}
