import QtQuick
import Keystrel.UI

// The backdrop behind the main window's content. Linux compositors offer no shared blur behind a
// window, so the backdrop is the window background with a faint vertical wash that keeps the same
// calm, slightly tinted look.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(ColorTokens.windowBackground, Appearance.isDark ? "#0affffff" : "#0a0078d4") }
        GradientStop { position: 1; color: ColorTokens.windowBackground }
    }
}
