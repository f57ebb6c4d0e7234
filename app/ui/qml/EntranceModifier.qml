import QtQuick
import Keystrel.UI

// Lets its parent card rise into place after its page opened, delayed by its position in the page.
// Cards that appear later than the entrance window simply appear.
Item {
    id: root

    property int order: 0
    // The card that rises; its parent unless given, for cards whose children go into a content item.
    property Item target: parent
    // null before the card first appeared, false while it waits to enter, true once it entered.
    property var shown: null
    property real progress: 1
    // Clips the card while it waits and rises: a clipped card is drawn as a unit of its own, in which its
    // texts and rounded rectangles still draw together while it scales, where unclipped each of them
    // costs a draw. Only for cards that draw nothing outside their bounds.
    property bool clipsWhileMoving: false
    readonly property bool moving: shown !== true || rise.running

    function page() {
        for (let item = target ? target.parent : null; item; item = item.parent) {
            if (item.isPageEntrance === true)
                return item
        }
        return null
    }

    function mayAnimate() {
        const entrance = page()
        // The page may not have run its own completion yet; stamping is idempotent.
        if (entrance)
            entrance.stamp()
        const entry = entrance ? entrance.pageEntry : null
        const age = entry === null || entry === undefined ? -1 : (Date.now() - entry) / 1000
        return UiKit.entranceMayAnimate(age, Appearance.motionReduced)
    }

    // The transforms are on the card only while it waits or rises. Even at scale 1 a Scale leaves the
    // card's matrix marked as scaling, and the scene graph then draws each of the card's texts and
    // rounded rectangles on its own instead of together with their like.
    // (qmllint takes a list property for read-only, where QML replaces the list's content.)
    function placeTransforms() {
        if (target)
            target.transform = moving ? [waitingScale, waitingOffset] : [] // qmllint disable property
    }

    Component.onCompleted: {
        if (shown === null && mayAnimate()) {
            shown = false
            progress = 0
            delay.interval = UiKit.entranceDelay(order) * 1000
            delay.start()
        } else if (shown === null) {
            shown = true
            progress = 1
        }
        placeTransforms()
    }
    onTargetChanged: placeTransforms()
    onMovingChanged: placeTransforms()

    Timer {
        id: delay
        onTriggered: {
            root.shown = true
            rise.start()
        }
    }

    NumberAnimation {
        id: rise
        target: root
        property: "progress"
        to: 1
        duration: 320
        easing.type: Easing.OutBack
        easing.overshoot: 0.6
    }

    Scale {
        id: waitingScale
        origin.x: root.target ? root.target.width / 2 : 0
        origin.y: root.target ? root.target.height / 2 : 0
        xScale: 0.94 + 0.06 * root.progress
        yScale: xScale
    }

    Translate {
        id: waitingOffset
        y: 8 * (1 - root.progress)
    }

    Binding {
        target: root.target
        property: "opacity"
        value: Math.min(1, Math.max(0, root.progress))
        when: root.target !== null && root.moving
    }

    Binding {
        target: root.target
        property: "clip"
        value: true
        when: root.target !== null && root.clipsWhileMoving && root.moving
    }
}
