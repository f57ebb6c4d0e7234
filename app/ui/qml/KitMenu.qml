import QtQuick
import QtQuick.Controls
import Keystrel.UI

// A menu whose highlighted item stands out, so that the keyboard's user sees which item the arrows reached:
// Qt's items take the palette's light colour, the card fill, which on the window-coloured menu is barely
// lighter than the rest. The accent's tint over the window reads as the lists' selection does.
Menu {
    palette.light: Qt.tint(ColorTokens.windowBackground,
                           Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b,
                                   Appearance.isDark ? 0.35 : 0.22))
}
