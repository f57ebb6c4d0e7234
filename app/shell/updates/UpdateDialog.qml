import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Shell

// What "Check for Updates…" found: a newer release to download, the news that this one is the newest, or
// why the check failed.
Popup {
    id: root

    // What the update check found: "idle", "checking", "upToDate", "available" or "failed", the versions,
    // and why it failed.
    property string state: "idle"
    property string currentVersion
    property string latestVersion
    property string failure

    // The user asked for the download page.
    signal openDownloadPage()

    modal: true
    dim: true
    anchors.centerIn: Overlay.overlay
    width: 380
    padding: 24
    closePolicy: Popup.CloseOnEscape
    SheetKeyboard { popup: root }

    // The keyboard starts on the button that the news calls for, with its ring: the download page once a
    // release is found, else OK. Later: the buttons show and hide by the same state.
    onOpened: focusDefaultButton()
    // (Qt's own type description of the Qt object lists callLater as a property, not a method.)
    onStateChanged: if (opened) Qt.callLater(root.focusDefaultButton) // qmllint disable type
    function focusDefaultButton() {
        (state === "available" ? downloadButton : dismissButton).forceActiveFocus(Qt.TabFocusReason)
    }

    // The card's colour over the window's, so that nothing behind shows through.
    background: Rectangle {
        radius: 13
        color: Qt.tint(ColorTokens.windowBackground, ColorTokens.cardFill)
        border.width: 1
        border.color: ColorTokens.cardStroke
    }

    // Its buttons are named, so it is the popup's child rather than its deferred content item.
    ColumnLayout {
        width: parent.width
        spacing: 12
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        RoleText {
            Layout.fillWidth: true
            role: "subtitle"
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            text: root.state === "available" ? qsTr("Keystrel %1 is available").arg(root.latestVersion)
                : root.state === "upToDate" ? qsTr("Keystrel is up to date")
                : root.state === "failed" ? qsTr("Checking for updates failed")
                : qsTr("Checking for updates…")
        }
        RoleText {
            Layout.fillWidth: true
            role: "caption"
            wrapMode: Text.Wrap
            visible: text !== ""
            text: root.state === "available" ? qsTr("You have version %1. The download page opens in your browser.").arg(root.currentVersion)
                : root.state === "upToDate" ? qsTr("Version %1 is the newest release.").arg(root.currentVersion)
                : root.state === "failed" ? root.failure
                : ""
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            StandardButtonStyle {
                id: dismissButton
                objectName: "dismissButton"
                text: root.state === "available" ? qsTr("Later") : qsTr("OK")
                onClicked: root.close()
            }
            AccentButtonStyle {
                id: downloadButton
                objectName: "downloadButton"
                visible: root.state === "available"
                text: qsTr("Open Download Page")
                onClicked: {
                    root.openDownloadPage()
                    root.close()
                }
            }
        }
    }
}
