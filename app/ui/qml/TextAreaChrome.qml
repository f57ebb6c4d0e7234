import QtQuick
import Keystrel.UI

// The look of a multi-line text input, under its editor: the rounded panel with its error border and, while
// the text is empty, the placeholder where the first line starts.
Item {
    id: root

    property string placeholder
    property bool showsPlaceholder: true
    property bool isRightToLeft: false
    property bool hasError: false
    // Whether the editor has the keyboard: the border takes the accent, as a one-line field's does.
    property bool isFocused: false

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: ColorTokens.panelFill
        border.width: root.hasError ? 1.5 : root.isFocused ? 2 : 1
        border.color: root.hasError ? ColorTokens.danger
                    : root.isFocused ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.7)
                    : ColorTokens.cardStroke
    }

    Text {
        objectName: "placeholder"
        visible: root.showsPlaceholder
        text: root.placeholder
        font: TextStyles.systemFont(15)
        color: ColorTokens.tertiaryLabel
        textFormat: Text.PlainText
        anchors.top: parent.top
        anchors.left: root.isRightToLeft ? undefined : parent.left
        anchors.right: root.isRightToLeft ? parent.right : undefined
        anchors.topMargin: 7
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        Accessible.ignored: true
    }
}
