import QtQuick
import QtQuick.Window
import Keystrel.UI

// A rounded fill whose opacity pulses for as long as it is in a window and motion is allowed; it never
// takes the pointer.
Rectangle {
    id: root

    property real cornerRadius: 0
    property real lowOpacity: 0.4
    // Seconds from full to low opacity.
    property real halfPeriod: 0.6
    readonly property bool pulsing: Window.window !== null && !Appearance.motionReduced

    radius: cornerRadius
    color: ColorTokens.accent

    onLowOpacityChanged: restart()
    onHalfPeriodChanged: restart()

    function restart() {
        if (pulse.running)
            pulse.restart()
    }

    SequentialAnimation {
        id: pulse
        running: root.pulsing
        loops: Animation.Infinite
        onStopped: root.opacity = 1

        NumberAnimation {
            target: root
            property: "opacity"
            from: 1
            to: root.lowOpacity
            duration: root.halfPeriod * 1000
            easing.type: Easing.Bezier
            easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }
        NumberAnimation {
            target: root
            property: "opacity"
            from: root.lowOpacity
            to: 1
            duration: root.halfPeriod * 1000
            easing.type: Easing.Bezier
            easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }
    }
}
