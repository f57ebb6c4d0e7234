import QtQuick
import QtTest
import Keystrel.UI

// The kit pieces the progress page brought: its charts and its arrangements.
Item {
    id: root
    width: 900
    height: 700

    Component { id: sparkline; Sparkline { width: 300; height: 76 } }
    Component { id: donut; DonutChart { width: 152; height: 152 } }
    Component { id: capsule; CapsuleProgressBar { width: 200; height: 6 } }
    Component {
        id: fits
        FirstThatFits {
            Rectangle { objectName: "wide"; implicitWidth: 460; implicitHeight: 40 }
            Rectangle { objectName: "medium"; implicitWidth: 420; implicitHeight: 60 }
            Rectangle { objectName: "narrow"; implicitWidth: 100; implicitHeight: 80 }
        }
    }
    Component {
        id: header
        AdaptiveHeaderRow {
            spacing: 12
            Rectangle { objectName: "first"; implicitWidth: 120; implicitHeight: 20 }
            Rectangle { objectName: "second"; implicitWidth: 200; implicitHeight: 30 }
        }
    }
    Component {
        id: trio
        AdaptiveTrioLayout {
            threeColumnBreakpoint: 760
            twoColumnBreakpoint: 520
            spacing: 20
            Repeater {
                model: 3
                Rectangle { objectName: "cell" + index; implicitHeight: 40 + 10 * index }
            }
        }
    }

    TestCase {
        name: "ProgressKit"
        when: windowShown

        function points(values) {
            return values.map((value, index) => ({ index: index, value: value, label: "Mar " + (index + 1) + " · " + value + " WPM" }))
        }

        function test_aSparklineNeedsTwoPoints() {
            for (const [values, draws] of [[[], false], [[40], false], [[40, 52], true]]) {
                const chart = createTemporaryObject(sparkline, root, { points: points(values), accessibleLabel: "Speed" })
                compare(chart.opacity, draws ? 1 : 0, values.length + " points")
                compare(chart.Accessible.ignored, !draws)
            }
        }

        function test_aSparklinesRangeFollowsItsValuesAndItsPointerPicks() {
            const chart = createTemporaryObject(sparkline, root, { points: points([41, 47, 52]) })
            verify(chart.scaleLow > 0, "zero is not forced in: " + chart.marks)
            verify(chart.scaleLow <= 41 && chart.scaleHigh >= 52)
            mouseMove(chart, chart.width - 2, 30)
            tryCompare(chart, "picked", 2)
            const readout = findChild(chart, "readout")
            verify(readout.visible)
            verify(readout.x + readout.width <= chart.width)
        }

        function test_aDonutOfNothingDrawsItsTrackOnly() {
            const empty = createTemporaryObject(donut, root, { items: [{ key: "e", value: 0, color: "red" }, { key: "t", value: 0, color: "blue" }] })
            verify(findChild(empty, "track").visible)
            compare(findChild(empty, "sector0"), null)

            const shown = createTemporaryObject(donut, root, { items: [{ key: "e", value: 3, color: "red", label: "E", valueText: "182 ms" },
                                                                     { key: "t", value: 1, color: "blue", label: "T", valueText: "160 ms" }] })
            verify(!findChild(shown, "track").visible)
            const sector = findChild(shown, "sector0")
            compare(sector.Accessible.name, "E")
            compare(sector.Accessible.description, "182 ms")
            compare(shown.sectors[0].end, 1.5 * Math.PI)
        }

        function test_aCapsuleFillsItsShareAndAtLeastACircle() {
            for (const [value, length] of [[0, 0], [0.01, 6], [0.5, 100], [2, 200]]) {
                const bar = createTemporaryObject(capsule, root, { value: value })
                compare(findChild(bar, "fill").width, length, "value " + value)
            }
        }

        function test_theFirstArrangementThatFitsIsShown() {
            for (const [width, shown, height] of [[500, "wide", 40], [440, "medium", 60], [300, "narrow", 80]]) {
                const item = createTemporaryObject(fits, root, { width: width })
                waitForRendering(item)
                verify(findChild(item, shown).visible, shown + " at " + width)
                compare(item.implicitHeight, height)
                compare(findChild(item, shown).width, width)
            }
        }

        function test_aHeaderRowStacksWhenItsPartsDoNotFit() {
            const wide = createTemporaryObject(header, root, { width: 400 })
            waitForRendering(wide)
            compare(findChild(wide, "second").x, 200)
            compare(wide.implicitHeight, 30)

            const narrow = createTemporaryObject(header, root, { width: 300 })
            waitForRendering(narrow)
            compare(findChild(narrow, "second").x, 0)
            compare(findChild(narrow, "second").y, 28)

            const mirrored = createTemporaryObject(header, root, { width: 400, mirrored: true })
            waitForRendering(mirrored)
            compare(findChild(mirrored, "first").x, 280)
            compare(findChild(mirrored, "second").x, 0)
        }

        function test_threeCardsStandInThreeTwoOrOneColumns() {
            for (const [width, x2, y2] of [[760, 520, 0], [600, 0, 70], [500, 0, 130]]) {
                const layout = createTemporaryObject(trio, root, { width: width })
                waitForRendering(layout)
                const third = findChild(layout, "cell2")
                compare(third.x, x2, "width " + width)
                compare(third.y, y2, "width " + width)
            }
        }
    }
}
