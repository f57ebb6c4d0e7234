import QtQuick
import QtQuick.Controls as QQC
import Keystrel.UI

// A check box drawn in the kit's colours, its label after the box.
QQC.CheckBox {
    id: root

    font: TextStyles.font("body")
    spacing: 8

    indicator: Rectangle {
        x: root.mirrored ? root.width - width - root.leftPadding : root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 16
        implicitHeight: 16
        radius: 4
        color: root.checked ? ColorTokens.accent : ColorTokens.panelFill
        border.width: root.checked ? 0 : 1
        border.color: root.visualFocus ? ColorTokens.accent : ColorTokens.cardStroke

        SymbolImage {
            anchors.centerIn: parent
            width: 12
            height: 12
            visible: root.checked
            name: "checkmark"
            color: "white"
        }
        // A checked box has no border to show the focus with.
        FocusRing { control: root; outset: 3; radius: 6 }
    }

    contentItem: Text {
        leftPadding: root.mirrored ? 0 : root.indicator.width + root.spacing
        rightPadding: root.mirrored ? root.indicator.width + root.spacing : 0
        text: root.text
        font: root.font
        color: ColorTokens.label
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
}
