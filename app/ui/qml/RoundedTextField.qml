import QtQuick
import QtQuick.Templates as T
import Keystrel.UI

// A one-line text input in a rounded border, for forms; `secure` hides what is typed. Its accessible name is
// the label of its form field.
T.TextField {
    id: control

    property bool secure: false
    property string accessibleName
    property bool monospacedDigits: false

    implicitWidth: Math.max(120, placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 28
    leftPadding: 8
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4
    verticalAlignment: TextInput.AlignVCenter
    echoMode: secure ? TextInput.Password : TextInput.Normal
    font: monospacedDigits ? TextStyles.monospacedDigitFont("body") : TextStyles.font("body")
    color: ColorTokens.label
    selectionColor: ColorTokens.accent
    selectedTextColor: "white"
    placeholderTextColor: ColorTokens.tertiaryLabel
    selectByMouse: true
    opacity: enabled ? 1 : 0.55

    Accessible.name: accessibleName
    Accessible.passwordEdit: secure

    RoleText {
        id: placeholder
        objectName: "placeholder"
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height
        verticalAlignment: Text.AlignVCenter
        // At the interface's leading edge, mirrored with the layout, even where the hint itself runs the other
        // way ("name@example.com" in Arabic); what is typed keeps Qt's alignment by its own direction.
        horizontalAlignment: Text.AlignLeft
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        elide: Text.ElideRight
        visible: control.length === 0 && !control.preeditText
    }

    background: Rectangle {
        radius: 6
        color: ColorTokens.textBackground
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.7)
                                          : ColorTokens.cardStroke
    }
}
