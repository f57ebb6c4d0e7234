import QtQuick
import QtQuick.Window
import Keystrel.UI

// Lets its content fade and drop in a repeating rhythm; the fade and the drop run independently, each
// with its own period and curve, and go back the way they came. They run only while the pulse shows in
// a window and motion is allowed, and step on the pulses' clock of 30 steps a second: a window that only
// pulses then draws half as often as the display would, and every pulse of it in the same frames.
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

    // Out of sight, hidden itself or with a parent, nothing moves: a moving pulse draws every step.
    readonly property bool moving: Window.window !== null && visible && !Appearance.motionReduced
    readonly property bool fades: moving && lowOpacity < 1
    readonly property bool drops: moving && drop !== 0

    implicitWidth: sizing === "fit" ? host.childrenRect.width : 10
    implicitHeight: sizing === "fit" ? host.childrenRect.height : 10

    Item {
        id: host
        objectName: "host"
        anchors.fill: parent
        opacity: fade.value
        // The drop pulse runs from 1 to 0 and back: how far down the way it is.
        transform: Translate { y: -root.drop * (1 - dropPulse.value) }
    }

    SteppedPulse {
        id: fade
        objectName: "fade"
        lowOpacity: root.lowOpacity
        halfPeriod: root.fadeHalfPeriod >= 0 ? root.fadeHalfPeriod : root.halfPeriod
        curve: root.fadeCurve
        running: root.fades
    }

    SteppedPulse {
        id: dropPulse
        objectName: "drop"
        lowOpacity: 0
        halfPeriod: root.halfPeriod
        curve: root.dropCurve
        running: root.drops
    }
}
