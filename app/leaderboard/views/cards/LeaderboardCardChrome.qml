import QtQuick
import Keystrel.UI
import Keystrel.Leaderboard

// A racer card's background and border: the standard card surface, or the racer's theme in the current
// appearance (its gradient from the top-leading corner and a 1.5-point border). Adds no padding.
Item {
    id: root

    property cardTheme theme

    Rectangle {
        anchors.fill: parent
        visible: !root.theme.isValid
        radius: 20
        color: ColorTokens.cardFill
    }

    ThemedCardFill {
        id: themed
        objectName: "themedFill"
        anchors.fill: parent
        visible: root.theme.isValid
        theme: root.theme
        dark: Appearance.isDark
        rightToLeft: root.LayoutMirroring.enabled
    }

    SurfaceBorder {
        visible: !root.theme.isValid
        kind: "card"
    }

    Rectangle {
        objectName: "themedBorder"
        anchors.fill: parent
        visible: root.theme.isValid
        radius: 20
        color: "transparent"
        border.width: 1.5
        border.color: themed.borderColor
    }
}
