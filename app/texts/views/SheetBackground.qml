import QtQuick
import Keystrel.UI

// A sheet's card on the window's own colour, since the card fill may be translucent.
Rectangle {
    radius: 14
    color: ColorTokens.windowBackground

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: ColorTokens.cardFill
        border.width: 1
        border.color: ColorTokens.cardStroke
    }
}
