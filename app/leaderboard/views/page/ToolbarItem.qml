import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI

// A toolbar action: its symbol and label, with a tooltip.
T.AbstractButton {
    id: control

    property string symbol
    property string tooltip

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    FocusRing { radius: 6 }
    leftPadding: 8
    rightPadding: 10
    topPadding: 5
    bottomPadding: 5
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: enabled ? 1 : 0.45

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: tooltip
    ToolTip.visible: hovered && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: 600

    background: Rectangle {
        radius: 6
        color: control.down ? Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.14)
             : control.hovered ? Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.08)
             : "transparent"
    }

    contentItem: Row {
        spacing: 6

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: "LeaderboardIcons/" + control.symbol
            color: ColorTokens.label
        }
        RoleText {
            anchors.verticalCenter: parent.verticalCenter
            role: "body"
            text: control.text
        }
    }
}
