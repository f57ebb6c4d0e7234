pragma Singleton
import QtQuick
import Keystrel.UI

// The design system's colours the keyboard and the hands draw with, so that both follow the light, dark
// and high-contrast appearances.
QtObject {
    readonly property color cardFill: ColorTokens.cardFill
    readonly property color cardStroke: ColorTokens.cardStroke
    readonly property color accent: ColorTokens.accent
    // Legends on a lit or latched key are white in every appearance, on the accent fill.
    readonly property color accentText: "#ffffff"
    readonly property color primaryText: ColorTokens.label
    readonly property color handNeutral: ColorTokens.handNeutral
    readonly property color typedWrong: ColorTokens.typedWrong
}
