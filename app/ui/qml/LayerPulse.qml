import QtQuick
import QtQuick.Window
import Keystrel.UI

// Lets its content fade and drop in a repeating rhythm; the fade and the drop run independently, each
// with its own period and curve, only while it shows in a window and motion is allowed.
Item {
    id: root

    property real lowOpacity: 0.5
    property real drop: 0
    // Seconds of half a drop; the fade uses `fadeHalfPeriod`, or this when that is negative.
    property real halfPeriod: 0.6
    property real fadeHalfPeriod: -1
    // easeInOut, cubicIn or sineInOut.
    property string fadeCurve: "easeInOut"
    property string dropCurve: "easeInOut"
    // fill takes the size offered; fit takes the content's own size.
    property string sizing: "fit"
    default property alias content: host.data

    // Out of sight, hidden itself or with a parent, nothing moves: a running animation draws every frame.
    readonly property bool moving: Window.window !== null && visible && !Appearance.motionReduced
    readonly property bool fades: moving && lowOpacity < 1
    readonly property bool drops: moving && drop !== 0

    function curve(name) {
        if (name === "cubicIn")
            return [0.55, 0.055, 0.675, 0.19, 1, 1]
        if (name === "sineInOut")
            return [0.37, 0, 0.63, 1, 1, 1]
        return [0.42, 0, 0.58, 1, 1, 1]
    }

    implicitWidth: sizing === "fit" ? host.childrenRect.width : 10
    implicitHeight: sizing === "fit" ? host.childrenRect.height : 10

    Item {
        id: host
        objectName: "host"
        anchors.fill: parent
        transform: Translate { id: offset }
    }

    // An animation takes its values when it starts, and the change that starts it can come before the
    // bindings its values would follow: a pulse shown with new values would run with the old ones. Both
    // animations are given the current values here and started afresh whenever any of them changes.
    function applyFade() {
        fadeAnimation.stop()
        const half = (fadeHalfPeriod >= 0 ? fadeHalfPeriod : halfPeriod) * 1000
        fadeOut.to = lowOpacity
        fadeIn.from = lowOpacity
        fadeOut.duration = half
        fadeIn.duration = half
        fadeOut.easing.bezierCurve = curve(fadeCurve)
        fadeIn.easing.bezierCurve = curve(fadeCurve)
        if (fades)
            fadeAnimation.start()
    }

    function applyDrop() {
        dropAnimation.stop()
        dropOut.to = -drop
        dropIn.from = -drop
        dropOut.duration = halfPeriod * 1000
        dropIn.duration = halfPeriod * 1000
        dropOut.easing.bezierCurve = curve(dropCurve)
        dropIn.easing.bezierCurve = curve(dropCurve)
        if (drops)
            dropAnimation.start()
    }

    onFadesChanged: applyFade()
    onLowOpacityChanged: applyFade()
    onFadeHalfPeriodChanged: applyFade()
    onFadeCurveChanged: applyFade()
    onDropsChanged: applyDrop()
    onDropChanged: applyDrop()
    onDropCurveChanged: applyDrop()
    onHalfPeriodChanged: {
        applyDrop()
        applyFade()
    }
    Component.onCompleted: {
        applyFade()
        applyDrop()
    }

    SequentialAnimation {
        id: fadeAnimation
        objectName: "fade"
        loops: Animation.Infinite
        onStopped: host.opacity = 1

        NumberAnimation {
            id: fadeOut
            target: host; property: "opacity"; from: 1
            easing.type: Easing.Bezier
        }
        NumberAnimation {
            id: fadeIn
            target: host; property: "opacity"; to: 1
            easing.type: Easing.Bezier
        }
    }

    SequentialAnimation {
        id: dropAnimation
        objectName: "drop"
        loops: Animation.Infinite
        onStopped: offset.y = 0

        NumberAnimation {
            id: dropOut
            target: offset; property: "y"; from: 0
            easing.type: Easing.Bezier
        }
        NumberAnimation {
            id: dropIn
            target: offset; property: "y"; to: 0
            easing.type: Easing.Bezier
        }
    }
}
