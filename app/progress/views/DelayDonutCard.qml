import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress

// The slowest characters or letter pairs: a donut of their mean delays with the slowest in its middle,
// and a legend of all of them.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
WidgetCard {
    id: root

    // "characters" or "pairs".
    property string kind: "characters"
    // [{ label, value, rounded }], slowest first.
    property var items: []

    readonly property bool isPairs: kind === "pairs"
    readonly property var ramp: ColorTokens.sliceRamp()
    readonly property var first: items.length > 0 ? items[0] : null

    function millisecondsText(item) {
        return qsTr("%1 ms").arg(ProgressWords.figure(item.rounded))
    }

    title: isPairs ? qsTr("Double characters") : qsTr("Slowest characters")
    description: isPairs
        ? qsTr("Shows which letter pairs slow you down most. Each slice is the average time you take to move from the first letter to the second, so a bigger slice means a slower pair.")
        : qsTr("Shows which characters slow you down most. Each slice is the average time you take to press that key, so a bigger slice means a slower character.")
    note: first !== null && first.value > 0
        ? (isPairs ? qsTr("%1 is dropping your speed the most at %2 ms per pair.")
                   : qsTr("%1 is dropping your speed the most at %2 ms per keystroke.")).arg(first.label).arg(ProgressWords.figure(first.rounded))
        : (isPairs ? qsTr("Complete practice sessions to see your slowest character pairs")
                   : qsTr("Complete practice sessions to see your slowest characters"))

    component Donut: Item {
        property real diameter
        implicitWidth: diameter
        implicitHeight: diameter

        DonutChart {
            anchors.fill: parent
            innerRatio: 0.62
            items: root.items.map((item, index) => ({ // qmllint disable unqualified
                key: item.label,
                value: item.value,
                color: root.ramp[index % root.ramp.length],
                label: item.label,
                valueText: root.millisecondsText(item)
            }))
        }
        Column {
            anchors.centerIn: parent
            spacing: 1
            visible: root.first !== null // qmllint disable unqualified
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.first ? root.first.label : "" // qmllint disable unqualified
                textFormat: Text.PlainText
                font: TextStyles.font("title")
                color: ColorTokens.label
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.first ? root.millisecondsText(root.first) : "" // qmllint disable unqualified
                textFormat: Text.PlainText
                font: TextStyles.monospacedDigitFont("caption")
                color: ColorTokens.secondaryLabel
            }
        }
    }

    component LegendChip: Rectangle {
        id: chip
        required property progressItem modelData
        required property int index
        implicitWidth: chipRow.implicitWidth + 16
        implicitHeight: chipRow.implicitHeight + 6
        radius: 6
        color: ColorTokens.cardFillSecondary
        RowLayout {
            id: chipRow
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8
            Rectangle {
                width: 9
                height: 9
                radius: 4.5
                color: root.ramp[chip.index % root.ramp.length] // qmllint disable unqualified
            }
            RoleText {
                role: "bodyStrong"
                text: chip.modelData.label
                maximumLineCount: 1
                Layout.minimumWidth: 24
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
            RoleText {
                role: "caption"
                monospacedDigits: true
                text: root.millisecondsText(chip.modelData) // qmllint disable unqualified
            }
        }
    }

    FirstThatFits {
        objectName: "arrangements"
        width: parent.width
        visible: root.items.length > 0
        Accessible.role: Accessible.StaticText
        Accessible.name: root.title
        Accessible.description: root.items.map(item => item.label + ": " + item.rounded + " ms").join(", ")

        RowLayout {
            objectName: "wide"
            spacing: 20
            Accessible.ignored: true
            Donut { diameter: 152 }
            ColumnLayout {
                spacing: 8
                Layout.minimumWidth: 136
                Layout.maximumWidth: 200
                Layout.fillWidth: true
                Repeater {
                    model: root.items
                    LegendChip { Layout.fillWidth: true }
                }
            }
        }

        ColumnLayout {
            objectName: "narrow"
            spacing: 16
            Accessible.ignored: true
            Donut { diameter: 136; Layout.alignment: Qt.AlignHCenter }
            EvenGridLayout {
                narrowColumns: 2
                spacing: 8
                mirrored: LayoutMirroring.enabled
                Layout.fillWidth: true
                Repeater {
                    model: root.items
                    LegendChip {}
                }
            }
        }
    }

    Item {
        width: parent.width
        implicitHeight: 180
        visible: root.items.length === 0
        RoleText {
            objectName: "emptyState"
            anchors.centerIn: parent
            role: "bodyStrong"
            tint: ColorTokens.secondaryLabel
            text: ProgressWords.noTestsYet
        }
    }
}
