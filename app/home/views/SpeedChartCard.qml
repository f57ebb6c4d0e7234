import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Home

// "Speed over time": the range picker and the plot of the chosen range, or what is missing when nothing
// can be plotted.
CardSurface {
    id: root

    // The HomeModel; the picker writes its speedRange.
    property HomeModel model: null
    property homeSpeedChart noChart

    readonly property homeSpeedChart chart: model ? model.speed : noChart
    readonly property bool hasPlot: chart.hasPlot

    kind: "card"

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        SectionHeader {
            title: qsTr("Speed over time")
            subtitle: qsTr("Practice runs in %1").arg(root.model ? root.model.languageLocalizedName : "")
            Layout.fillWidth: true

            SegmentedControl {
                objectName: "rangePicker"
                accessibleLabel: qsTr("Range")
                options: root.model ? root.model.speedRanges() : []
                value: root.model ? root.model.speedRange : ""
                onActivated: value => root.model.speedRange = value
            }
        }

        Item {
            objectName: "chartArea"
            implicitHeight: 240
            Layout.fillWidth: true
            Layout.preferredHeight: 240

            // A plot per range, so a new range drops the picked slot with the old plot.
            Loader {
                anchors.fill: parent
                active: root.hasPlot
                // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
                // qmllint disable unqualified
                sourceComponent: SpeedPlot {
                    chart: root.chart
                    domain: (root.chart, root.model.speedDomain())
                    model: root.model
                }
                // qmllint enable unqualified
                property string range: root.chart.range
                onRangeChanged: if (active) { active = false; active = Qt.binding(() => root.hasPlot) }
            }
            ContentUnavailableView {
                objectName: "emptyChart"
                anchors.fill: parent
                visible: !root.hasPlot
                title: qsTr("No speed to show yet")
                emoji: "barChart"
                description: root.model ? (root.model.speedRange, root.model.speedEmptyText()) : ""
            }
        }
    }
}
