import QtQuick
import QtQuick.Shapes
import Keystrel.UI
import Keystrel.Home
import "qrc:/qt/qml/Keystrel/UI/ChartMarks.js" as ChartMarks

// The speed over time: a line over a fading area through the slots that have a speed, a point on each, value
// marks on the leading edge from zero up and one axis label per slot. The pointer picks the nearest plotted
// slot, which a rule, a larger point and a callout with its speed and period mark.
Item {
    id: plot

    // The home model's chart.
    property homeSpeedChart chart
    // [low, high] of the x axis.
    property var domain: [-0.4, 1.4]
    // The home model, for the picked slot's callout.
    property HomeModel model: null
    property homeSpeedCallout noCallout

    readonly property var slots: chart.slots
    readonly property var plotted: slots.filter(slot => slot.hasWpm)
    readonly property var marks: {
        let highest = 0
        for (const slot of plotted)
            highest = Math.max(highest, slot.wpm)
        return ChartMarks.zeroBasedMarks(highest, 4, 1)
    }
    readonly property real scaleHigh: marks[marks.length - 1]
    property real axisWidth: 0
    readonly property real plotX: axisWidth + 6
    readonly property real plotWidth: Math.max(0, width - plotX - 4)
    readonly property real plotTop: 8
    readonly property real plotHeight: Math.max(0, height - plotTop - 22)
    // The x value under the pointer, or null.
    readonly property var picked: hover.hovered && plotWidth > 0
                                  ? Math.round(valueAt(hover.point.position.x)) : null
    readonly property homeSpeedCallout callout: picked === null || !model ? noCallout : model.speedCallout(picked)
    // The picked slot's index, or -1.
    readonly property int pickedIndex: callout.isValid ? callout.index : -1

    // Right to left, time runs from the right and the value marks stand at the right: every x is taken
    // from the other edge, and the curve, drawn left to right, is flipped.
    readonly property bool mirrored: LayoutMirroring.enabled
    function flipped(x) {
        return mirrored ? width - x : x
    }
    function unflippedXOf(value) {
        const span = domain[1] - domain[0]
        return plotX + (span > 0 ? plotWidth * (value - domain[0]) / span : 0)
    }
    function xOf(value) {
        return flipped(unflippedXOf(value))
    }
    function valueAt(x) {
        const span = domain[1] - domain[0]
        return domain[0] + (plotWidth > 0 ? span * (flipped(x) - plotX) / plotWidth : 0)
    }
    function yOf(value) {
        return plotTop + plotHeight - (scaleHigh > 0 ? plotHeight * value / scaleHigh : 0)
    }

    readonly property string line: {
        if (width <= 0 || plotted.length === 0)
            return ""
        if (plotted.length === 1)
            return ""
        return ChartMarks.monotonePath(plotted.map(slot => unflippedXOf(slot.index)),
                                       plotted.map(slot => yOf(slot.wpm)))
    }

    Accessible.role: Accessible.Chart
    Accessible.name: qsTr("Speed over time")

    TextMetrics {
        id: widest
        font: TextStyles.font("caption")
        text: plot.marks.map(mark => Number(mark).toLocaleString(Qt.locale(), "f", 0))
                        .reduce((longest, text) => text.length > longest.length ? text : longest, "")
        onAdvanceWidthChanged: plot.axisWidth = Math.ceil(advanceWidth)
        Component.onCompleted: plot.axisWidth = Math.ceil(advanceWidth)
    }

    // Value marks with their grid lines.
    Repeater {
        model: plot.marks
        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        Item {
            required property real modelData
            width: plot.width
            height: 1
            y: plot.yOf(modelData)
            Rectangle {
                x: plot.mirrored ? plot.width - plot.plotX - plot.plotWidth : plot.plotX
                width: plot.plotWidth
                height: 1
                color: ColorTokens.separator
                opacity: 0.6
            }
            Text {
                x: plot.mirrored ? plot.width - plot.axisWidth : 0
                width: plot.axisWidth
                horizontalAlignment: Text.AlignRight
                anchors.verticalCenter: parent.verticalCenter
                text: Number(parent.modelData).toLocaleString(Qt.locale(), "f", 0)
                textFormat: Text.PlainText
                font: TextStyles.font("caption")
                color: ColorTokens.secondaryLabel
                Accessible.ignored: true
            }
        }
        // qmllint enable unqualified
    }

    // One axis label and grid line per slot, plotted or not.
    Repeater {
        model: plot.slots
        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        Item {
            required property homeSpeedSlot modelData
            x: plot.xOf(modelData.index)
            y: plot.plotTop
            Rectangle {
                width: 1
                height: plot.plotHeight
                color: ColorTokens.separator
                opacity: 0.35
            }
            Text {
                x: -width / 2
                y: plot.plotHeight + 6
                text: parent.modelData.label
                textFormat: Text.PlainText
                font: TextStyles.systemFont(10)
                color: ColorTokens.secondaryLabel
                Accessible.ignored: true
            }
        }
        // qmllint enable unqualified
    }

    Shape {
        anchors.fill: parent
        visible: plot.line !== ""
        transform: Scale {
            origin.x: plot.width / 2
            xScale: plot.mirrored ? -1 : 1
        }

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: plot.plotTop
                x2: 0; y2: plot.plotTop + plot.plotHeight
                GradientStop { position: 0; color: Qt.rgba(ColorTokens.chart0.r, ColorTokens.chart0.g, ColorTokens.chart0.b, 0.25) }
                GradientStop { position: 1; color: Qt.rgba(ColorTokens.chart0.r, ColorTokens.chart0.g, ColorTokens.chart0.b, 0.02) }
            }
            PathSvg {
                path: plot.line === "" ? ""
                    : plot.line + " L " + plot.unflippedXOf(plot.plotted[plot.plotted.length - 1].index) + " " + (plot.plotTop + plot.plotHeight)
                      + " L " + plot.unflippedXOf(plot.plotted[0].index) + " " + (plot.plotTop + plot.plotHeight) + " Z"
            }
        }
        ShapePath {
            strokeWidth: 2.5
            strokeColor: ColorTokens.chart0
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: plot.line }
        }
    }

    Rectangle {
        objectName: "rule"
        visible: plot.pickedIndex >= 0
        x: plot.pickedIndex >= 0 ? plot.xOf(plot.pickedIndex) : 0
        y: plot.plotTop
        width: 1
        height: plot.plotHeight
        color: ColorTokens.secondaryLabel
        opacity: 0.4
    }

    Repeater {
        model: plot.plotted
        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        Rectangle {
            required property homeSpeedSlot modelData
            readonly property bool isPicked: plot.pickedIndex === modelData.index
            readonly property real side: isPicked ? 9.5 : 6
            x: plot.xOf(modelData.index) - side / 2
            y: plot.yOf(modelData.wpm) - side / 2
            width: side
            height: side
            radius: side / 2
            color: ColorTokens.chart0
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.detail
            Accessible.description: modelData.speedText
        }
        // qmllint enable unqualified
    }

    // The picked slot's callout over the rule's top, kept inside the chart.
    Rectangle {
        objectName: "callout"
        visible: plot.callout.isValid
        z: 1
        width: calloutColumn.implicitWidth + 16
        height: calloutColumn.implicitHeight + 16
        x: plot.pickedIndex >= 0 ? Math.max(0, Math.min(plot.width - width, plot.xOf(plot.pickedIndex) - width / 2)) : 0
        y: 0
        radius: 10
        color: ColorTokens.cardFillSecondary
        border.width: 1
        border.color: ColorTokens.cardStroke

        Column {
            id: calloutColumn
            x: 8
            y: 8
            spacing: 2
            Repeater {
                model: plot.callout.lines
                RoleText {
                    required property string modelData
                    required property int index
                    role: index === 0 ? "bodyStrong" : "caption"
                    text: modelData
                }
            }
        }
    }

    HoverHandler {
        id: hover
    }
}
