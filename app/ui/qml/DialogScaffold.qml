import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// The frame of every dialog sheet: title, optional message, the dialog's own content and the cancel and
// primary buttons, which answer to Escape and to Return (or Ctrl+Return when the content takes Return).
Item {
    id: root

    property string title
    // Empty draws no message line.
    property string message
    property string cancelTitle: "Cancel"
    property string primaryTitle: "OK"
    // "", "cancel" or "destructive".
    property string primaryRole: ""
    property bool primaryTakesReturn: true
    property bool isPrimaryEnabled: true
    default property alias content: contentHolder.data

    signal cancel()
    signal primary()

    width: 440
    implicitWidth: width
    implicitHeight: column.implicitHeight + 48

    function triggerPrimary() {
        if (isPrimaryEnabled)
            primary()
    }

    // Only a shown dialog answers: two dialogs in memory would otherwise make every key ambiguous, and
    // neither would get it.
    Shortcut {
        sequence: "Escape"
        enabled: root.visible
        onActivated: root.cancel()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.visible && root.primaryTakesReturn && root.isPrimaryEnabled
        onActivated: root.triggerPrimary()
    }
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.visible && !root.primaryTakesReturn && root.isPrimaryEnabled
        onActivated: root.triggerPrimary()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            RoleText {
                role: "title"
                text: root.title
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RoleText {
                objectName: "message"
                role: "caption"
                text: root.message
                visible: root.message !== ""
                // At the leading edge in either direction of the interface, whatever the text's own direction.
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        Item {
            id: contentHolder
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
            implicitWidth: childrenRect.width
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.topMargin: 4

            Item { Layout.fillWidth: true }

            StandardButtonStyle {
                objectName: "cancelButton"
                text: root.cancelTitle
                role: "cancel"
                onClicked: root.cancel()
            }

            KitButton {
                objectName: "primaryButton"
                text: root.primaryTitle
                role: root.primaryRole
                prominent: true
                tint: root.primaryRole === "destructive" ? ColorTokens.danger : ColorTokens.accent
                enabled: root.isPrimaryEnabled
                onClicked: root.triggerPrimary()
            }
        }
    }
}
