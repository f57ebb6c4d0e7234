import QtQuick
import QtQuick.Window
import Keystrel.UI

// Lets its content fade and drop in a repeating rhythm; the fade and the drop run independently, each
// with its own period and curve, only while in a window and while motion is allowed.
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

    readonly property bool moving: Window.window !== null && !Appearance.motionReduced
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

    onLowOpacityChanged: if (fadeAnimation.running) fadeAnimation.restart()
    onFadeHalfPeriodChanged: if (fadeAnimation.running) fadeAnimation.restart()
    onHalfPeriodChanged: {
        if (dropAnimation.running) dropAnimation.restart()
        if (fadeAnimation.running) fadeAnimation.restart()
    }
    onDropChanged: if (dropAnimation.running) dropAnimation.restart()

    SequentialAnimation {
        id: fadeAnimation
        objectName: "fade"
        running: root.fades
        loops: Animation.Infinite
        onStopped: host.opacity = 1

        readonly property real half: (root.fadeHalfPeriod >= 0 ? root.fadeHalfPeriod : root.halfPeriod) * 1000

        NumberAnimation {
            target: host; property: "opacity"; from: 1; to: root.lowOpacity
            duration: fadeAnimation.half
            easing.type: Easing.Bezier; easing.bezierCurve: root.curve(root.fadeCurve)
        }
        NumberAnimation {
            target: host; property: "opacity"; from: root.lowOpacity; to: 1
            duration: fadeAnimation.half
            easing.type: Easing.Bezier; easing.bezierCurve: root.curve(root.fadeCurve)
        }
    }

    SequentialAnimation {
        id: dropAnimation
        objectName: "drop"
        running: root.drops
        loops: Animation.Infinite
        onStopped: offset.y = 0

        NumberAnimation {
            target: offset; property: "y"; from: 0; to: -root.drop
            duration: root.halfPeriod * 1000
            easing.type: Easing.Bezier; easing.bezierCurve: root.curve(root.dropCurve)
        }
        NumberAnimation {
            target: offset; property: "y"; from: -root.drop; to: 0
            duration: root.halfPeriod * 1000
            easing.type: Easing.Bezier; easing.bezierCurve: root.curve(root.dropCurve)
        }
    }
}
