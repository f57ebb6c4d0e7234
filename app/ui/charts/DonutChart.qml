import QtQuick
import QtQuick.Shapes
import Keystrel.UI

// A ring of sectors, one per entry of `items` ({ key, value, color, label, valueText }) in order, from the
// top clockwise, each sweeping its share of the sum; `gap` points stay free between sectors. When the
// values sum to nothing (0, negative or not a number) only the track is drawn.
Item {
    id: chart

    property var items: []
    // The hole as a share of the outer radius.
    property real innerRatio: 0.62
    property real gap: 1.5
    property string accessibleLabel

    readonly property real total: {
        let sum = 0
        for (const item of items)
            sum += Math.max(0, Number(item.value) || 0)
        return sum
    }
    readonly property bool drawsSectors: total > 0 && isFinite(total)
    readonly property real outerRadius: Math.min(width, height) / 2
    readonly property real innerRadius: outerRadius * innerRatio
    readonly property real centreX: width / 2
    readonly property real centreY: height / 2
    // The items with their start and end angles in radians, clockwise from the top.
    readonly property var sectors: {
        const result = []
        let start = 0
        for (const item of items) {
            const sweep = drawsSectors ? Math.max(0, Number(item.value) || 0) / total * 2 * Math.PI : 0
            result.push({ item: item, start: start, end: start + sweep })
            start += sweep
        }
        return result
    }

    function pointAt(radius, angle) {
        return (centreX + radius * Math.sin(angle)) + " " + (centreY - radius * Math.cos(angle))
    }

    // The outline of one sector, its sides moved in by half the gap at both radii so the gap stays even.
    function sectorPath(start, end) {
        const sweep = end - start
        if (!(sweep > 0) || outerRadius <= 0)
            return ""
        const single = sweep >= 2 * Math.PI - 1e-6
        const outerInset = single ? 0 : gap / 2 / outerRadius
        const innerInset = single ? 0 : gap / 2 / Math.max(innerRadius, 1)
        if (sweep <= 2 * Math.max(outerInset, innerInset))
            return ""
        if (single) {
            // A full ring: two half circles out, two back in.
            return "M " + pointAt(outerRadius, 0)
                 + " A " + outerRadius + " " + outerRadius + " 0 1 1 " + pointAt(outerRadius, Math.PI)
                 + " A " + outerRadius + " " + outerRadius + " 0 1 1 " + pointAt(outerRadius, 2 * Math.PI)
                 + " M " + pointAt(innerRadius, 0)
                 + " A " + innerRadius + " " + innerRadius + " 0 1 0 " + pointAt(innerRadius, Math.PI)
                 + " A " + innerRadius + " " + innerRadius + " 0 1 0 " + pointAt(innerRadius, 2 * Math.PI) + " Z"
        }
        const large = sweep > Math.PI ? 1 : 0
        const outerStart = start + outerInset
        const outerEnd = end - outerInset
        const innerStart = start + innerInset
        const innerEnd = end - innerInset
        return "M " + pointAt(outerRadius, outerStart)
             + " A " + outerRadius + " " + outerRadius + " 0 " + large + " 1 " + pointAt(outerRadius, outerEnd)
             + " L " + pointAt(innerRadius, innerEnd)
             + " A " + innerRadius + " " + innerRadius + " 0 " + large + " 0 " + pointAt(innerRadius, innerStart)
             + " Z"
    }

    Accessible.role: Accessible.Chart
    Accessible.name: accessibleLabel

    Shape {
        objectName: "track"
        anchors.fill: parent
        visible: !chart.drawsSectors

        ShapePath {
            strokeColor: "transparent"
            fillColor: ColorTokens.cardStroke
            fillRule: ShapePath.OddEvenFill
            PathSvg { path: chart.sectorPath(0, 2 * Math.PI) }
        }
    }

    Repeater {
        model: chart.drawsSectors ? chart.sectors : []

        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        Shape {
            id: sector
            required property var modelData
            required property int index

            objectName: "sector" + index
            anchors.fill: parent

            Accessible.role: Accessible.Graphic
            Accessible.name: modelData.item.label !== undefined ? modelData.item.label : ""
            Accessible.description: modelData.item.valueText !== undefined ? modelData.item.valueText : ""

            ShapePath {
                // A stroke of the fill's own colour rounds the corners a little.
                strokeColor: sector.modelData.item.color
                strokeWidth: 2
                joinStyle: ShapePath.RoundJoin
                fillColor: sector.modelData.item.color
                fillRule: ShapePath.OddEvenFill
                PathSvg {
                    path: chart.sectorPath(sector.modelData.start, sector.modelData.end)
                }
            }
        }
        // qmllint enable unqualified
    }
}
