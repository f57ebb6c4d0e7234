import QtQuick
import Keystrel.UI

// A kit button whose label is a symbol followed by its title.
KitButton {
    id: control

    property string symbol

    leftPadding: 16
    rightPadding: 18

    contentItem: Row {
        spacing: 6

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: control.symbol
            color: control.prominent ? ColorTokens.labelOn(control.tint) : ColorTokens.label
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.prominent ? ColorTokens.labelOn(control.tint) : ColorTokens.label
            textFormat: Text.PlainText
        }
    }
}
