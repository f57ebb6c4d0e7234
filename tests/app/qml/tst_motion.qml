import QtQuick
import QtTest
import Keystrel.UI

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: page
        PageEntranceModifier {
            property alias card: card
            width: 300; height: 200
            Rectangle {
                id: card
                width: 100; height: 50
                EntranceModifier { objectName: "entrance"; order: 3; clipsWhileMoving: true }
            }
        }
    }
    Component {
        id: hoverable
        Rectangle {
            width: 300; height: 100
            HoverScaleModifier { objectName: "hover"; maxGrowth: 3 }
        }
    }
    Component { id: fill; PulsingFill { width: 40; height: 20; lowOpacity: 0.3; halfPeriod: 0.05 } }
    Component {
        id: pulse
        LayerPulse {
            lowOpacity: 0.5
            drop: 4
            halfPeriod: 0.05
            Rectangle { width: 30; height: 12 }
        }
    }
    Component { id: clock; LiveTimeLabel { template: "00:00.0"; fps: 30 } }
    Component {
        id: clippedClock
        Item {
            property alias label: label
            width: 100; height: 40
            clip: true
            LiveTimeLabel { id: label; y: 60; template: "00:00.0"; fps: 30 }
        }
    }

    TestCase {
        name: "Motion"
        when: windowShown

        function cleanup() {
            Appearance.reduceMotion = false
            Appearance.reducesAppMotion = false
        }

        function test_cardsRiseIntoPlace() {
            const opened = createTemporaryObject(page, root)
            const entrance = findChild(opened, "entrance")
            compare(entrance.shown, false)
            verify(opened.card.opacity < 1)
            compare(opened.card.transform.length, 2)
            verify(opened.card.clip)
            tryCompare(entrance, "shown", true)
            tryCompare(opened.card, "opacity", 1)
            // At rest the card keeps no transform (the scene graph would draw it piece by piece) and no clip.
            tryCompare(opened.card.transform, "length", 0)
            verify(!opened.card.clip)
        }

        function test_noEntranceWhenNotReadyOrMotionIsOff() {
            const waiting = createTemporaryObject(page, root, { isReady: false })
            compare(findChild(waiting, "entrance").shown, true)
            compare(waiting.pageEntry, null)
            waiting.isReady = true
            verify(waiting.pageEntry !== null)

            Appearance.reducesAppMotion = true
            const still = createTemporaryObject(page, root)
            compare(findChild(still, "entrance").shown, true)
            compare(still.card.opacity, 1)
            compare(still.card.transform.length, 0)
        }

        function test_hoverGrowthIsCappedAndSwitchedOff() {
            const view = createTemporaryObject(hoverable, root)
            const hover = findChild(view, "hover")
            mouseMove(view, 150, 50)
            tryCompare(hover, "active", true)
            tryCompare(view, "scale", 1.02)
            view.enabled = false
            tryCompare(view, "scale", 1)
            view.enabled = true
            Appearance.reduceMotion = true
            tryCompare(view, "scale", 1)
        }

        function test_pulsingFillStopsWithMotionOff() {
            const pulsing = createTemporaryObject(fill, root)
            verify(pulsing.pulsing)
            tryVerify(() => pulsing.opacity < 1)
            Appearance.reduceMotion = true
            verify(!pulsing.pulsing)
            compare(pulsing.opacity, 1)
        }

        function test_layerPulseAnimatesOnlyWhatIsAsked() {
            const moving = createTemporaryObject(pulse, root)
            verify(moving.fades)
            verify(moving.drops)
            const host = findChild(moving, "host")
            tryVerify(() => host.opacity < 0.9, 1000, "the content fades")
            compare(moving.implicitWidth, 30)
            moving.lowOpacity = 1
            verify(!moving.fades)
            moving.drop = 0
            verify(!moving.drops)
            moving.sizing = "fill"
            compare(moving.implicitWidth, 10)
            compare(moving.implicitHeight, 10)
        }

        function test_liveTimeLabelReadsItsFunctionAndKeepsItsSize() {
            let ticks = 0
            const label = createTemporaryObject(clock, root, { text: () => { ++ticks; return "0" + Math.min(ticks, 3) } })
            const size = Qt.size(label.implicitWidth, label.implicitHeight)
            tryCompare(label, "shownText", "03")
            compare(Qt.size(label.implicitWidth, label.implicitHeight), size)
            // At 30 a second on the step clock, at other rates on a timer of its own.
            verify(label.stepsWithClock)
            label.fps = 10
            verify(!label.stepsWithClock)
            compare(findChild(label, "ticker").interval, 100)
            label.text = () => "10"
            tryCompare(label, "shownText", "10")
        }

        // Below the window or clipped away, a new text would draw a frame that shows nothing.
        function test_clockOutOfViewSkipsItsTicks() {
            let ticks = 0
            const counting = () => { ++ticks; return String(ticks) }
            const below = createTemporaryObject(clock, root, { y: root.height + 10, text: counting })
            const clipped = createTemporaryObject(clippedClock, root).label
            clipped.text = counting
            const before = ticks
            wait(200)
            compare(ticks, before)
            below.y = root.height - 5
            tryVerify(() => ticks > before + 2)
            below.y = root.height + 10
            const shown = ticks
            clipped.y = 30
            tryVerify(() => ticks > shown + 2)
        }
    }
}
