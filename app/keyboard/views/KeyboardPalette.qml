pragma Singleton
import QtQuick

// The keyboard's colours in one place until the design system's tokens replace them.
QtObject {
    readonly property color cardFill: "#ffffff"
    readonly property color cardStroke: "#d3d7de"
    readonly property color accent: "#2f6feb"
    readonly property color accentText: "#ffffff"
    readonly property color primaryText: "#1f2328"
    readonly property color handNeutral: "#4b5563"
    readonly property color typedWrong: "#cf222e"
}
