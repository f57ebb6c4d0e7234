import QtQuick
import QtQuick.Templates as T
import Keystrel.UI

// An on/off switch: a capsule track filled with the accent colour while on, with a round knob that slides.
// `accessibleName` names it for assistive technology when no visible text does.
T.Switch {
    id: control

    property string accessibleName

    implicitWidth: 38
    implicitHeight: 22
    padding: 0
    focusPolicy: Qt.StrongFocus
    // Faded while it takes no change, as the kit's other controls are.
    opacity: enabled ? 1 : 0.45
    Accessible.name: accessibleName !== "" ? accessibleName : text

    indicator: Rectangle {
        implicitWidth: control.implicitWidth
        implicitHeight: control.implicitHeight
        radius: height / 2
        color: control.checked ? ColorTokens.accent : (Appearance.isDark ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(0, 0, 0, 0.12))
        border.width: control.visualFocus && !control.checked ? 2 : (Appearance.isHighContrast ? 1 : 0)
        border.color: control.visualFocus ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.6)
                                          : ColorTokens.separator

        // On, the track is the accent, where a ring in the accent would not show: it lies just outside.
        FocusRing {
            control: control
            outset: 3
            radius: height / 2
            visible: control.checked && control.visualFocus
        }
        Behavior on color {
            enabled: !Appearance.motionReduced
            ColorAnimation { duration: 120 }
        }

        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: "white"
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.12)
            Behavior on x {
                enabled: !Appearance.motionReduced
                NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
            }
        }
    }

    contentItem: Item {}
}
