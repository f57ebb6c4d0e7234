import QtQuick
import QtQuick.Window
import Keystrel.UI

// A rounded fill whose opacity pulses for as long as it is in a window and motion is allowed, stepped on
// the pulses' clock as every pulse of the kit is; it never takes the pointer.
Rectangle {
    id: root

    property real cornerRadius: 0
    property real lowOpacity: 0.4
    // Seconds from full to low opacity.
    property real halfPeriod: 0.6
    readonly property bool pulsing: Window.window !== null && !Appearance.motionReduced

    radius: cornerRadius
    color: ColorTokens.accent
    opacity: pulse.value

    SteppedPulse {
        id: pulse
        lowOpacity: root.lowOpacity
        halfPeriod: root.halfPeriod
        running: root.pulsing
    }
}
