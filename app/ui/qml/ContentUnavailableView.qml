import QtQuick
import Keystrel.UI

// What a page shows where its content would be when there is none: a large picture (a symbol or an emoji)
// over a title, a description below and the page's actions, centred in the space given.
Item {
    id: root

    property string title
    // A symbol name; an emoji takes its place when given.
    property string symbol
    // An emoji case name, drawn at the hero size.
    property string emoji
    // Empty draws no description.
    property string description
    default property alias actions: actionRow.data

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight + 48

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 460)
        spacing: 12

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            visible: root.emoji !== "" || root.symbol !== ""

            EmojiIcon {
                anchors.centerIn: parent
                visible: root.emoji !== ""
                emoji: root.emoji
                size: "hero"
            }
            SymbolImage {
                anchors.centerIn: parent
                visible: root.emoji === ""
                width: 44
                height: 44
                name: root.symbol
                color: ColorTokens.secondaryLabel
            }
        }

        RoleText {
            objectName: "title"
            width: parent.width
            role: "title"
            text: root.title
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        RoleText {
            objectName: "description"
            width: parent.width
            role: "caption"
            text: root.description
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Row {
            id: actionRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            topPadding: 6
            visible: children.length > 0
        }
    }
}
