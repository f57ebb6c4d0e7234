import QtQuick
import QtQuick.Shapes
import Keystrel.UI
import "ChartMarks.js" as ChartMarks

// A small line chart of `points` ({ index, value, label }), oldest first: a smoothed line over a fading
// area, with about three value marks at the leading edge whose range follows the values (zero is not
// forced in). The pointer picks the nearest point (`picked`, its index, or -1); its `label` then stands
// above it, shifted sideways to stay inside the chart. With fewer than two points it draws nothing and is
// hidden from assistive technologies, though it keeps its place.
Item {
    id: chart

    property var points: []
    property color color: ColorTokens.chart0
    property string accessibleLabel
    property string accessibleValue
    property int desiredMarks: 3
    property var markText: value => Number(value).toLocaleString(Qt.locale(), "f", 0)

    readonly property bool draws: points.length >= 2
    readonly property int picked: draws && hover.hovered ? nearest(hover.point.position.x) : -1
    readonly property var marks: {
        let low = Infinity
        let high = -Infinity
        for (const point of points) {
            low = Math.min(low, point.value)
            high = Math.max(high, point.value)
        }
        return ChartMarks.spanMarks(low, high, desiredMarks)
    }
    readonly property real scaleLow: marks[0]
    readonly property real scaleHigh: marks[marks.length - 1]
    property real axisWidth: 0
    readonly property real plotX: axisWidth + 6
    readonly property real plotWidth: Math.max(0, width - plotX)
    // Room for the line's width at the top and bottom marks.
    readonly property real plotTop: 2
    readonly property real plotHeight: Math.max(0, height - 4)

    function xOf(position) {
        return plotX + (points.length > 1 ? plotWidth * position / (points.length - 1) : 0)
    }
    function yOf(value) {
        const span = scaleHigh - scaleLow
        return plotTop + plotHeight - (span > 0 ? plotHeight * (value - scaleLow) / span : plotHeight / 2)
    }
    function nearest(x) {
        const step = points.length > 1 ? plotWidth / (points.length - 1) : 1
        return Math.max(0, Math.min(points.length - 1, Math.round((x - plotX) / step)))
    }

    function curve() {
        const xs = []
        const ys = []
        for (let i = 0; i < points.length; ++i) {
            xs.push(xOf(i))
            ys.push(yOf(points[i].value))
        }
        return ChartMarks.monotonePath(xs, ys)
    }

    readonly property string line: width > 0 && height > 0 ? curve() : ""

    implicitHeight: 76
    opacity: draws ? 1 : 0

    Accessible.role: Accessible.Chart
    Accessible.name: accessibleLabel
    Accessible.description: accessibleValue
    Accessible.ignored: !draws

    TextMetrics {
        id: widest
        font: TextStyles.font("caption")
        text: {
            let longest = ""
            for (const mark of chart.marks) {
                const text = chart.markText(mark)
                if (text.length > longest.length)
                    longest = text
            }
            return longest
        }
        onAdvanceWidthChanged: chart.axisWidth = Math.ceil(advanceWidth)
        Component.onCompleted: chart.axisWidth = Math.ceil(advanceWidth)
    }

    Repeater {
        model: chart.draws ? chart.marks : []

        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        Item {
            required property var modelData
            width: chart.width
            height: 1
            y: chart.yOf(modelData)

            Rectangle {
                x: chart.plotX
                width: chart.plotWidth
                height: 1
                color: ColorTokens.separator
                opacity: 0.6
            }

            Text {
                width: chart.axisWidth
                horizontalAlignment: Text.AlignRight
                anchors.verticalCenter: parent.verticalCenter
                text: chart.markText(parent.modelData)
                textFormat: Text.PlainText
                font: TextStyles.font("caption")
                color: ColorTokens.secondaryLabel
                Accessible.ignored: true
            }
        }
        // qmllint enable unqualified
    }

    Shape {
        objectName: "plot"
        anchors.fill: parent
        visible: chart.draws

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: chart.plotTop
                x2: 0; y2: chart.plotTop + chart.plotHeight
                GradientStop { position: 0; color: Qt.rgba(chart.color.r, chart.color.g, chart.color.b, 0.18) }
                GradientStop { position: 1; color: Qt.rgba(chart.color.r, chart.color.g, chart.color.b, 0.01) }
            }
            PathSvg {
                path: chart.line === "" ? ""
                    : chart.line + " L " + chart.xOf(chart.points.length - 1) + " " + (chart.plotTop + chart.plotHeight)
                      + " L " + chart.plotX + " " + (chart.plotTop + chart.plotHeight) + " Z"
            }
        }

        ShapePath {
            strokeWidth: 2
            strokeColor: chart.color
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: chart.line }
        }
    }

    Rectangle {
        objectName: "pickedMark"
        visible: chart.picked >= 0
        width: 8
        height: 8
        radius: 4
        color: chart.color
        x: chart.picked >= 0 ? chart.xOf(chart.picked) - 4 : 0
        y: chart.picked >= 0 ? chart.yOf(chart.points[chart.picked].value) - 4 : 0
    }

    Rectangle {
        objectName: "readout"
        visible: chart.picked >= 0
        z: 1
        width: readoutText.implicitWidth + 8
        height: readoutText.implicitHeight + 8
        radius: 10
        color: ColorTokens.cardFillSecondary
        border.width: 1
        border.color: ColorTokens.cardStroke
        x: chart.picked >= 0 ? Math.max(0, Math.min(chart.width - width, chart.xOf(chart.picked) - width / 2)) : 0
        y: chart.picked >= 0 ? chart.yOf(chart.points[chart.picked].value) - height - 8 : 0

        Text {
            id: readoutText
            anchors.centerIn: parent
            text: chart.picked >= 0 ? chart.points[chart.picked].label : ""
            textFormat: Text.PlainText
            font: TextStyles.font("caption")
            color: ColorTokens.secondaryLabel
        }
    }

    HoverHandler {
        id: hover
    }
}
