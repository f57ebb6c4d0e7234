import QtQuick
import Keystrel.UI

// The label of a settings row that needs an explanation: its title, the hint under it and, when given, a
// further note in the same style.
Column {
    id: root

    property string title
    property string hint
    property string note

    spacing: 2
    width: parent ? parent.width : implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: title
    Accessible.description: note !== "" ? hint + " " + note : hint

    RoleText {
        role: "body"
        text: root.title
        width: root.width
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    Text {
        // The callout size of the platform's text styles.
        font: TextStyles.systemFont(12)
        color: ColorTokens.secondaryLabel
        textFormat: Text.PlainText
        text: root.hint
        visible: root.hint !== ""
        width: root.width
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    Text {
        // The callout size of the platform's text styles.
        font: TextStyles.systemFont(12)
        color: ColorTokens.secondaryLabel
        textFormat: Text.PlainText
        text: root.note
        visible: root.note !== ""
        width: root.width
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
}
