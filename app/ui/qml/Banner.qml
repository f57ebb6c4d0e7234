import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// An inline message with a severity, a title, an optional message, the caller's actions and an optional
// close button.
Item {
    id: root

    // info, success, warning or error.
    property string severity: "info"
    property string title
    // Empty draws no message.
    property string message
    // Shows the close button, which emits close().
    property bool closable: false
    default property alias actions: actionsHolder.data

    signal close()

    readonly property var look: ({
        "info": { symbol: "info.circle.fill", tint: ColorTokens.accent, fill: ColorTokens.infoFill },
        "success": { symbol: "checkmark.circle.fill", tint: ColorTokens.success, fill: ColorTokens.successFill },
        "warning": { symbol: "exclamationmark.triangle.fill", tint: ColorTokens.warning, fill: ColorTokens.warningBannerFill },
        "error": { symbol: "xmark.octagon.fill", tint: ColorTokens.danger, fill: ColorTokens.dangerBannerFill }
    })[severity] || ({ symbol: "info.circle.fill", tint: ColorTokens.accent, fill: ColorTokens.infoFill })

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 24

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.look.fill
        border.width: 1
        border.color: Qt.rgba(root.look.tint.r, root.look.tint.g, root.look.tint.b, 0.25)
    }

    RowLayout {
        id: row
        x: 16
        y: 12
        width: root.width - 32
        spacing: 12

        SymbolImage {
            objectName: "symbol"
            name: root.look.symbol
            color: root.look.tint
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            // Stands on the title's first line however long the message is.
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Math.max(0, (titleText.font.pixelSize * 1.2 - 16) / 2)
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            RoleText {
                id: titleText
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

        Item {
            Layout.minimumWidth: 12
            Layout.preferredWidth: 12
        }

        Item {
            id: actionsHolder
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            Layout.alignment: Qt.AlignTop
        }

        IconButton {
            objectName: "closeButton"
            visible: root.closable
            title: qsTr("Close")
            systemImage: "xmark"
            Layout.alignment: Qt.AlignTop
            onClicked: root.close()
        }
    }
}
