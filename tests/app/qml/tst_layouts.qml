import QtQuick
import QtTest
import Keystrel.UI

Item {
    id: root
    width: 1200
    height: 800

    component Box: Item {
        property real w: 100
        property real h: 20
        implicitWidth: w
        implicitHeight: h
    }

    Component {
        id: flow
        FlowLayout {
            spacing: 10
            lineSpacing: 5
            Box { h: 20 }
            Box { h: 40 }
            Box { h: 20 }
        }
    }
    Component {
        id: cards
        CardGridLayout {
            columns: 3; minColumnWidth: 280; spacing: 16
            Box { h: 50 }
            Box { h: 70 }
            Box { h: 20 }
            Box { h: 40 }
        }
    }
    Component {
        id: clamped
        ClampedRowLayout {
            minWidth: 120; maxWidth: 200; spacing: 10
            Box {}
            Box {}
            Box {}
        }
    }
    Component {
        id: split
        SplitLayout {
            breakpoint: 500; spacing: 10; leadingFraction: 0.6
            Box { w: 200; h: 80 }
            Box { w: 1; h: 1 }
            Box { w: 300; h: 120 }
        }
    }
    Component { id: fraction; FractionalWidthLayout { fraction: 0.8; Box {} } }
    Component { id: window; WindowRootLayout { minWidth: 900; minHeight: 600; Box {} } }
    Component { id: even; EvenGridLayout { narrowColumns: 2; spacing: 10; Box {} Box { w: 80 } Box { w: 90 } } }

    TestCase {
        name: "Layouts"
        when: windowShown

        function test_flowWrapsAtItsWidth() {
            const layout = createTemporaryObject(flow, root, { width: 210 })
            waitForItemPolished(layout)
            compare(layout.implicitHeight, 65)
            compare(layout.children[0].y, 10)
            compare(layout.children[1].x, 110)
            compare(layout.children[2].y, 45)
            layout.width = 400
            waitForItemPolished(layout)
            compare(layout.implicitHeight, 40)
        }

        function test_cardGridColumns() {
            const layout = createTemporaryObject(cards, root, { width: 872 })
            waitForItemPolished(layout)
            compare(layout.children[0].height, 70)
            compare(layout.children[2].x, 2 * (280 + 16))
            compare(layout.children[3].y, 86)
            layout.width = 575
            waitForItemPolished(layout)
            compare(layout.children[1].y, 50 + 16)
            layout.width = 0
            waitForItemPolished(layout)
            compare(layout.children[0].width, 0)
        }

        function test_clampedRowCentres() {
            const layout = createTemporaryObject(clamped, root, { width: 1000 })
            waitForItemPolished(layout)
            compare(layout.children[0].x, 190)
            compare(layout.children[0].width, 200)
        }

        function test_splitWithDivider() {
            const layout = createTemporaryObject(split, root, { width: 800 })
            waitForItemPolished(layout)
            compare(layout.children[0].width, 200)
            compare(layout.children[1].x, 210)
            compare(layout.children[1].height, 120)
            compare(layout.children[2].width, 579)
            layout.width = 400
            waitForItemPolished(layout)
            compare(layout.children[1].width, 400)
            compare(layout.children[1].height, 1)
            compare(layout.implicitHeight, 221)
        }

        function test_fractionAndWindowRoot() {
            const layout = createTemporaryObject(fraction, root, { width: 1000 })
            waitForItemPolished(layout)
            compare(layout.children[0].width, 800)
            compare(layout.children[0].x, 100)
            const top = createTemporaryObject(window, root)
            waitForItemPolished(top)
            compare(top.implicitWidth, 900)
            compare(top.implicitHeight, 600)
        }

        function test_evenGrid() {
            const layout = createTemporaryObject(even, root, { width: 320 })
            waitForItemPolished(layout)
            compare(layout.children[2].x, 220)
            layout.width = 319
            waitForItemPolished(layout)
            compare(layout.children[2].y, 30)
        }
    }
}
