import QtQuick
import Keystrel.UI

// The kit's text: one of the nine text roles, with the role's font, its colour (or `tint`) and its case. A
// text with a font of its own sets `font`. Cut with an ellipsis or at its last line, it shows the whole text
// in a tooltip while the pointer rests on it; the tooltip is made the first time the text shows cut, so a
// text shown whole costs nothing for it.
Text {
    id: root

    property string role: "body"
    // A colour that replaces the role's own; undefined keeps the role's colour.
    property var tint: undefined
    property bool monospacedDigits: false
    property bool italic: false
    // A unit with a case of its own ("WpM") keeps it in a role that writes in capitals.
    property bool keepsCase: false
    // The tooltip with the whole text, once the text has shown cut.
    property Item wholeTextTip: null

    function offerWholeText() {
        if (!truncated || wholeTextTip !== null)
            return
        const maker = Qt.createComponent("ElidedToolTip.qml")
        wholeTextTip = maker.createObject(root, {
            objectName: "wholeText",
            text: Qt.binding(() => root.text),
            elided: Qt.binding(() => root.truncated)
        })
    }

    font: {
        const chosen = monospacedDigits ? TextStyles.monospacedDigitFont(role) : TextStyles.font(role)
        chosen.italic = italic
        if (keepsCase)
            chosen.capitalization = Font.MixedCase
        return chosen
    }
    color: tint !== undefined ? tint
         : (role === "caption" || role === "eyebrow" ? ColorTokens.secondaryLabel : ColorTokens.label)
    textFormat: Text.PlainText

    onTruncatedChanged: offerWholeText()
    Component.onCompleted: offerWholeText()
}
