import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// One toast: its icon, title and message, optional content, an optional action button at the trailing
// edge and a close button. Texts are shown as given.
Item {
    id: root

    // The kind ("success", "info", "warning", "error"); an emoji name instead draws that emoji.
    property string kind: "info"
    property string emoji: ""
    property string title
    property string message
    // Empty: no action button.
    property string actionTitle
    property bool closable: true
    default property alias content: contentHolder.data

    signal action()
    signal close()

    readonly property var look: ({
        "success": { symbol: "checkmark.circle.fill", tint: ColorTokens.success },
        "info": { symbol: "info.circle.fill", tint: ColorTokens.accent },
        "warning": { symbol: "exclamationmark.triangle.fill", tint: ColorTokens.warning },
        "error": { symbol: "xmark.octagon.fill", tint: ColorTokens.danger }
    })[kind] || ({ symbol: "info.circle.fill", tint: ColorTokens.accent })
    // What assistive technologies read out when the toast appears.
    readonly property string announcement: title !== "" && message !== "" ? title + ". " + message : title + message

    width: 320
    implicitWidth: 320
    implicitHeight: column.implicitHeight + 32

    Accessible.role: Accessible.AlertMessage
    Accessible.name: announcement

    CardShadow {
        anchors.fill: parent
        radius: 13
    }

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: Qt.tint(ColorTokens.windowBackground, ColorTokens.cardFill)
        border.width: 1
        border.color: ColorTokens.cardStroke
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Item {
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                Layout.alignment: Qt.AlignTop

                SymbolImage {
                    objectName: "kindIcon"
                    visible: root.emoji === ""
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    name: root.look.symbol
                    color: root.look.tint
                    Accessible.ignored: true
                }
                EmojiIcon {
                    visible: root.emoji !== ""
                    anchors.centerIn: parent
                    emoji: root.emoji
                    size: "inline"
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2

                RoleText {
                    role: "bodyStrong"
                    text: root.title
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                RoleText {
                    objectName: "message"
                    role: "caption"
                    text: root.message
                    visible: root.message !== ""
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }

            IconButton {
                objectName: "closeButton"
                visible: root.closable
                title: qsTr("Close")
                systemImage: "xmark"
                Layout.alignment: Qt.AlignTop
                Layout.leftMargin: 12
                onClicked: root.close()
            }
        }

        Item {
            id: contentHolder
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
            visible: children.length > 0
        }

        AccentButtonStyle {
            objectName: "actionButton"
            visible: root.actionTitle !== ""
            text: root.actionTitle
            Layout.alignment: Qt.AlignRight
            onClicked: root.action()
        }
    }
}
