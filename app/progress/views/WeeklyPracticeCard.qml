import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress

// The first card of the progress page: the week's day rings beside (or under) the target panel, with the
// buttons that step through earlier weeks and back to this one.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
WidgetCard {
    id: root

    // The week's value, not valid before the first load.
    property weeklyPractice weekly
    property bool canGoBack: false
    property bool canGoForward: false

    // Asks for the week `by` weeks away (-1 or 1).
    signal stepped(int by)

    title: qsTr("Weekly practice")
    description: qsTr("Tests a day against your target: your best day of the 30 before the week, raised whenever you beat it.")

    trailing: PageButtons {
        previousHelp: qsTr("Previous week")
        nextHelp: qsTr("Next week")
        canGoBack: root.canGoBack
        canGoForward: root.canGoForward
        onBack: root.stepped(-1)
        onForward: root.stepped(1)
    }

    component RingRow: RowLayout {
        id: ringRow
        property real ringSize
        spacing: ringSize >= 48 ? 8 : 4

        Repeater {
            model: root.weekly.days // qmllint disable unqualified
            DayRing {
                required property weekDay modelData
                day: modelData
                ringSize: ringRow.ringSize // qmllint disable unqualified
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
            }
        }
    }

    component TargetPanel: Rectangle {
        id: panel
        property bool tall: true
        readonly property bool hit: root.weekly.targetHit // qmllint disable unqualified
        readonly property string heading: !root.weekly.isValid ? "" // qmllint disable unqualified
                                        : !root.weekly.isCurrentWeek ? root.weekly.rangeTitle
                                        : hit ? qsTr("Target hit!") : qsTr("Today's target")
        readonly property string weekLine: root.weekly.isValid ? qsTr("%1 this week").arg(ProgressWords.testCount(root.weekly.weekRuns)) : "" // qmllint disable unqualified

        implicitWidth: (tall ? tallContent.implicitWidth : compactContent.implicitWidth) + 32
        implicitHeight: (tall ? tallContent.implicitHeight : compactContent.implicitHeight) + 24
        radius: 13
        color: hit ? Qt.rgba(ColorTokens.success.r, ColorTokens.success.g, ColorTokens.success.b, 0.1) : ColorTokens.cardFillSecondary
        border.width: 1
        border.color: hit ? Qt.rgba(ColorTokens.success.r, ColorTokens.success.g, ColorTokens.success.b, 0.35) : ColorTokens.cardStroke

        Accessible.role: Accessible.StaticText
        Accessible.name: heading + ", " + targetFigure.text + ", " + weekLine

        RoleText {
            id: targetFigure
            visible: false
            role: "metric"
            text: root.weekly.isValid ? ProgressWords.testCount(root.weekly.target) : "" // qmllint disable unqualified
        }

        ColumnLayout {
            id: tallContent
            visible: panel.tall
            x: 16
            y: 12
            spacing: 4
            Eyebrow { text: panel.heading; Accessible.ignored: true }
            RoleText {
                objectName: "targetFigure"
                role: "metric"
                tint: panel.hit ? ColorTokens.success : ColorTokens.label
                text: targetFigure.text
                maximumLineCount: 1
                Accessible.ignored: true
            }
            RoleText {
                role: "caption"
                monospacedDigits: true
                text: panel.weekLine
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }

        RowLayout {
            id: compactContent
            visible: !panel.tall
            x: 16
            y: 12
            width: panel.width - 32
            spacing: 16
            ColumnLayout {
                spacing: 2
                Eyebrow { text: panel.heading; Accessible.ignored: true }
                RoleText {
                    role: "caption"
                    monospacedDigits: true
                    text: panel.weekLine
                    Accessible.ignored: true
                }
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
            RoleText {
                role: "metric"
                tint: panel.hit ? ColorTokens.success : ColorTokens.label
                text: targetFigure.text
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
    }

    FirstThatFits {
        id: arrangements
        objectName: "arrangements"
        visible: root.weekly.isValid
        width: parent.width

        RowLayout {
            objectName: "wide"
            spacing: 20
            RingRow {
                ringSize: 54
                Layout.minimumWidth: 460
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
            TargetPanel { tall: true; Layout.alignment: Qt.AlignVCenter }
        }

        ColumnLayout {
            objectName: "medium"
            spacing: 16
            TargetPanel { tall: false; Layout.fillWidth: true }
            RingRow { ringSize: 48; Layout.minimumWidth: 420; Layout.fillWidth: true }
        }

        ColumnLayout {
            objectName: "narrow"
            spacing: 16
            TargetPanel { tall: false; Layout.fillWidth: true }
            RingRow { ringSize: 40; Layout.fillWidth: true }
        }
    }
}
