import QtQuick
import Keystrel.UI
import "ChartMarks.js" as ChartMarks

// A bar chart of categories: one bar per entry of `bars` ({ key, value, color, label, valueText }), in
// order, each `barRatio` of its slot wide and growing from 0. The value axis has marks on 1-2-5 steps with
// grid lines and labels at the leading edge. Hovering the plot selects the bar under the pointer
// (`selectedKey`); the `annotation` component then stands above the plot over that bar, shifted sideways
// to stay inside the chart. It reads `chart.selectedBar`.
//
// A bar may also carry `topText`, written above it, and `categoryLabel`, written under the plot when
// `showsCategoryLabels` (an empty one leaves its slot blank). `gradientFill` fades each bar downwards.
Item {
    id: chart

    property var bars: []
    property real barRatio: 0.7
    property real barRadius: 2
    // The number of value steps the axis aims at; the marks follow from the largest value.
    property int desiredMarks: 4
    // The smallest step between marks: 1 for counts, which have no halves.
    property real minimumStep: 0
    property Component annotation
    property string accessibleLabel
    // Formats an axis value; the default writes the locale's integer.
    property var markText: value => Number(value).toLocaleString(Qt.locale(), "f", 0)
    property bool showsCategoryLabels: false
    // How many slots a category label may spread over, for charts that label only every other bar.
    property int categoryLabelSpan: 1
    property bool gradientFill: false
    // Room above the tallest bar, for its top text.
    property real topInset: 0

    readonly property string selectedKey: hover.hovered ? keyAt(hover.point.position.x) : ""
    readonly property var selectedBar: {
        for (let i = 0; i < bars.length; ++i) {
            if (String(bars[i].key) === selectedKey && selectedKey !== "")
                return bars[i]
        }
        return null
    }
    readonly property var marks: ChartMarks.zeroBasedMarks(maxValue(bars), desiredMarks, minimumStep)
    readonly property real scaleTop: marks.length > 0 ? marks[marks.length - 1] : 1
    readonly property real plotX: axisWidth + 6
    readonly property real plotWidth: Math.max(0, width - plotX)
    readonly property real slotWidth: bars.length > 0 ? plotWidth / bars.length : 0
    readonly property real labelsHeight: showsCategoryLabels ? categoryMetrics.height + 4 : 0
    readonly property real plotHeight: Math.max(0, height - topInset - labelsHeight)
    property real axisWidth: 0

    // Marks from 0 up to the first step at or above `largest`, the step the smallest of 1, 2 and 5 times a
    // power of ten that needs at most `desired` steps. Nothing to show still gives 0 and 1.
    function niceMarks(largest, desired) {
        return ChartMarks.zeroBasedMarks(largest, desired)
    }

    function maxValue(list) {
        let largest = 0
        for (const bar of list)
            largest = Math.max(largest, Number(bar.value) || 0)
        return largest
    }

    function keyAt(x) {
        if (bars.length === 0 || x < plotX)
            return ""
        const index = Math.min(bars.length - 1, Math.floor((x - plotX) / slotWidth))
        return String(bars[index].key)
    }

    function yOf(value) {
        return topInset + plotHeight - plotHeight * Math.max(0, value) / scaleTop
    }

    Accessible.role: Accessible.Chart
    Accessible.name: accessibleLabel

    FontMetrics {
        id: categoryMetrics
        font: TextStyles.font("caption")
    }

    // The widest mark label decides where the plot starts.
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
        model: chart.marks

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

    Repeater {
        model: chart.bars

        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        Rectangle {
            id: bar
            required property var modelData
            required property int index
            readonly property real plotBottom: chart.topInset + chart.plotHeight
            readonly property real barHeight: plotBottom - chart.yOf(Number(modelData.value) || 0)

            objectName: "bar" + index
            x: chart.plotX + chart.slotWidth * index + chart.slotWidth * (1 - chart.barRatio) / 2
            width: chart.slotWidth * chart.barRatio
            y: plotBottom - barHeight
            height: barHeight
            radius: Math.min(chart.barRadius, width / 2, height / 2)
            color: modelData.color
            gradient: chart.gradientFill ? fade : null

            Gradient {
                id: fade
                GradientStop { position: 0; color: bar.modelData.color }
                GradientStop { position: 1; color: Qt.rgba(bar.modelData.color.r, bar.modelData.color.g, bar.modelData.color.b, 0.55) }
            }

            Accessible.role: Accessible.Graphic
            Accessible.name: modelData.label !== undefined ? modelData.label : ""
            Accessible.description: modelData.valueText !== undefined ? modelData.valueText : ""

            Text {
                objectName: "topText"
                visible: bar.modelData.topText !== undefined
                text: visible ? bar.modelData.topText : ""
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                anchors.bottomMargin: 2
                textFormat: Text.PlainText
                font: TextStyles.monospacedDigitFont("caption")
                color: ColorTokens.secondaryLabel
                Accessible.ignored: true
            }

            Text {
                objectName: "categoryLabel"
                visible: chart.showsCategoryLabels
                text: bar.modelData.categoryLabel !== undefined ? bar.modelData.categoryLabel : ""
                x: (parent.width - width) / 2
                y: parent.height + 4
                width: chart.slotWidth * chart.categoryLabelSpan
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(font.pixelSize * 0.75)
                textFormat: Text.PlainText
                font: TextStyles.font("caption")
                color: ColorTokens.secondaryLabel
                Accessible.ignored: true
            }
        }
        // qmllint enable unqualified
    }

    HoverHandler {
        id: hover
    }

    Loader {
        id: annotationLoader
        objectName: "annotation"
        active: chart.selectedBar !== null && chart.annotation !== null
        sourceComponent: chart.annotation
        z: 1
        readonly property real centre: {
            const index = chart.bars.indexOf(chart.selectedBar)
            return chart.plotX + chart.slotWidth * (index + 0.5)
        }
        x: Math.max(0, Math.min(chart.width - width, centre - width / 2))
        y: -height - 4
    }
}
