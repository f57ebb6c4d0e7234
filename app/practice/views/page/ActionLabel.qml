import QtQuick
import Keystrel.UI

// A button caption on one line: an optional symbol or emoji, the title and the shortcut's text, which the
// compact form leaves out when the space runs short. Centred in the width it is given.
Item {
    id: root

    property string title
    property string systemImage
    property string emoji
    property string shortcut
    property bool compact: false
    property color color: ColorTokens.label
    property font font: TextStyles.font("body")
    // The width of the full form, which decides when the row turns compact: summed from the parts, so that
    // it does not change with `compact` itself.
    readonly property real fullWidth: (systemImage !== "" ? symbol.width + row.spacing : 0)
                                      + (emoji !== "" ? emojiIcon.width + row.spacing : 0) + titleText.implicitWidth
                                      + (shortcut !== "" ? row.spacing + shortcutText.implicitWidth : 0)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        SymbolImage {
            id: symbol
            visible: root.systemImage !== ""
            name: root.systemImage
            color: root.color
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        EmojiIcon {
            id: emojiIcon
            visible: root.emoji !== ""
            emoji: root.emoji
            size: "inline"
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: titleText
            objectName: "captionTitle"
            text: root.title
            font: root.font
            color: root.color
            textFormat: Text.PlainText
            maximumLineCount: 1
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: shortcutText
            objectName: "captionShortcut"
            visible: !root.compact && root.shortcut !== ""
            text: root.shortcut
            font: root.font
            color: root.color
            opacity: 0.7
            textFormat: Text.PlainText
            maximumLineCount: 1
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}
