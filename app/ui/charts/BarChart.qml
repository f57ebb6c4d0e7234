import QtQuick
import Keystrel.UI

// A bar chart of categories: one bar per entry of `bars` ({ key, value, color, label, valueText }), in
// order, each `barRatio` of its slot wide and growing from 0. The value axis has marks on 1-2-5 steps with
// grid lines and labels at the leading edge. Hovering the plot selects the bar under the pointer
// (`selectedKey`); the `annotation` component then stands above the plot over that bar, shifted sideways
// to stay inside the chart. It reads `chart.selectedBar`.
Item {
    id: chart

    property var bars: []
    property real barRatio: 0.7
    property real barRadius: 2
    // The number of value steps the axis aims at; the marks follow from the largest value.
    property int desiredMarks: 4
    property Component annotation
    property string accessibleLabel
    // Formats an axis value; the default writes the locale's integer.
    property var markText: value => Number(value).toLocaleString(Qt.locale(), "f", 0)

    readonly property string selectedKey: hover.hovered ? keyAt(hover.point.position.x) : ""
    readonly property var selectedBar: {
        for (let i = 0; i < bars.length; ++i) {
            if (String(bars[i].key) === selectedKey && selectedKey !== "")
                return bars[i]
        }
        return null
    }
    readonly property var marks: niceMarks(maxValue(bars), desiredMarks)
    readonly property real scaleTop: marks.length > 0 ? marks[marks.length - 1] : 1
    readonly property real plotX: axisWidth + 6
    readonly property real plotWidth: Math.max(0, width - plotX)
    readonly property real slotWidth: bars.length > 0 ? plotWidth / bars.length : 0
    property real axisWidth: 0

    // Marks from 0 up to the first step at or above `largest`, the step the smallest of 1, 2 and 5 times a
    // power of ten that needs at most `desired` steps. Nothing to show still gives 0 and 1.
    function niceMarks(largest, desired) {
        const wanted = Math.max(1, desired)
        if (!(largest > 0))
            return [0, 1]
        let magnitude = Math.pow(10, Math.floor(Math.log10(largest / wanted)))
        let step = magnitude
        for (const factor of [1, 2, 5, 10]) {
            step = factor * magnitude
            if (largest / step <= wanted)
                break
        }
        const count = Math.ceil(largest / step - 1e-9)
        const result = []
        for (let i = 0; i <= count; ++i)
            result.push(i * step)
        return result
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
        return height - height * Math.max(0, value) / scaleTop
    }

    Accessible.role: Accessible.Chart
    Accessible.name: accessibleLabel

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
    }

    Repeater {
        model: chart.bars

        Rectangle {
            required property var modelData
            required property int index
            readonly property real barHeight: chart.height - chart.yOf(Number(modelData.value) || 0)

            objectName: "bar" + index
            x: chart.plotX + chart.slotWidth * index + chart.slotWidth * (1 - chart.barRatio) / 2
            width: chart.slotWidth * chart.barRatio
            y: chart.height - barHeight
            height: barHeight
            radius: Math.min(chart.barRadius, width / 2, height / 2)
            color: modelData.color

            Accessible.role: Accessible.Graphic
            Accessible.name: modelData.label !== undefined ? modelData.label : ""
            Accessible.description: modelData.valueText !== undefined ? modelData.valueText : ""
        }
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
