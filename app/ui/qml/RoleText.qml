import QtQuick
import Keystrel.UI

// A text in one of the nine text roles: the role's font, its colour (or `tint`) and its case.
Text {
    property string role: "body"
    // A colour that replaces the role's own; undefined keeps the role's colour.
    property var tint: undefined
    property bool monospacedDigits: false
    property bool italic: false
    // A unit with a case of its own ("WpM") keeps it in a role that writes in capitals.
    property bool keepsCase: false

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
}
