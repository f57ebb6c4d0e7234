import QtQuick
import QtQuick.Controls as QQC
import Keystrel.UI

// A one-line search field with a magnifier; `edited` reports every change the user makes.
QQC.TextField {
    id: root

    property string placeholder

    signal edited(string text)

    placeholderText: placeholder
    placeholderTextColor: ColorTokens.tertiaryLabel
    color: ColorTokens.label
    selectionColor: ColorTokens.accent
    selectedTextColor: "white"
    font: TextStyles.font("body")
    // The magnifier stands at the leading edge: on the right in a right-to-left interface.
    readonly property bool mirrored: LayoutMirroring.enabled
    leftPadding: mirrored ? 10 : 30
    rightPadding: mirrored ? 30 : 10
    topPadding: 6
    bottomPadding: 6
    Accessible.name: placeholder
    onTextEdited: root.edited(text)

    background: Rectangle {
        implicitHeight: 30
        radius: 8
        color: ColorTokens.panelFill
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.6)
                                       : ColorTokens.cardStroke

        SymbolImage {
            objectName: "magnifier"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: "magnifyingglass"
            color: ColorTokens.secondaryLabel
        }
    }
}
