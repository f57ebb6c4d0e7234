import QtQuick
import QtQuick.Templates as T
import Keystrel.UI

// The ring a control without a frame of its own shows while the keyboard's focus is on it: two points of
// the accent along the control's edge, as the kit's buttons draw theirs. Put it inside the control.
Rectangle {
    // The control whose focus it shows; its parent unless given.
    property T.Control control: parent as T.Control
    // Whether the ring shows; an item that keeps its own keyboard focus state sets it.
    property bool shown: control !== null && control.visualFocus
    // How far the ring lies outside the control, for controls as small as their glyph.
    property real outset: 0

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -outset
    z: 1
    visible: shown
    color: "transparent"
    border.width: 2
    border.color: Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.6)
}
