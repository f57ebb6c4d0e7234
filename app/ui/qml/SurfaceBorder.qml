import QtQuick
import Keystrel.UI

// The border of a surface kind alone: its rounded outline stroked inside with the card stroke.
Rectangle {
    property string kind: "card"

    anchors.fill: parent
    color: "transparent"
    radius: kind === "panel" ? 15 : kind === "inset" ? 10 : 20
    border.width: 1
    border.color: ColorTokens.cardStroke
}
