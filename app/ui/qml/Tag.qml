import QtQuick
import Keystrel.UI

// A small coloured capsule with a label and an optional symbol.
Rectangle {
    id: root

    property string text
    // Empty draws no symbol.
    property string systemImage
    property color tint: ColorTokens.accent

    implicitWidth: row.implicitWidth + 14
    implicitHeight: row.implicitHeight + 4
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, tint.a * 0.15)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        SymbolImage {
            objectName: "symbol"
            visible: root.systemImage !== ""
            name: root.systemImage
            color: root.tint
            width: label.font.pixelSize
            height: label.font.pixelSize
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            text: root.text
            font: TextStyles.captionStrong()
            color: root.tint
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
