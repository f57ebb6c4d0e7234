import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account

// Chooses a picture on this computer, shows the centred square that will be sent, and uploads it through the
// account model. "Save" ends with `complete` once the service has the picture; an upload that fails says so
// here and ends nothing. With `allowsSkip` it offers "Skip" instead of "Cancel".
Item {
    id: root

    property AccountModel account
    property string title: qsTr("Profile Picture")
    property bool allowsSkip: false
    // Whether the presenter takes a cancel: without one and without skipping there is only "Save".
    property bool offersCancel: true

    signal skip()
    signal cancel()
    signal complete()

    readonly property alias draft: draft

    implicitWidth: 440
    implicitHeight: column.implicitHeight + 48

    ProfilePictureDraft {
        id: draft
        account: root.account
        onSaved: root.complete()
    }

    FileDialog {
        id: chooser
        title: qsTr("Choose a Picture")
        currentFolder: draft.picturesFolder
        nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.webp *.gif *.bmp)")]
        onAccepted: draft.choose(selectedFile)
    }

    Shortcut {
        sequence: "Escape"
        enabled: root.visible
        onActivated: root.allowsSkip ? root.skip() : root.cancel()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RoleText {
            role: "title"
            text: root.title
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 160
            implicitHeight: 160

            Avatar {
                anchors.fill: parent
                visible: !draft.hasPicture
                name: root.account ? root.account.displayName : ""
                imageURL: root.account ? root.account.profilePictureURL : ""
                size: 160
            }
            PictureCircle {
                objectName: "draftPicture"
                anchors.fill: parent
                visible: draft.hasPicture
                image: draft.picture
            }
        }

        StandardButtonStyle {
            objectName: "choosePictureButton"
            Layout.alignment: Qt.AlignHCenter
            enabled: !draft.isWorking
            text: qsTr("Choose Picture…")
            onClicked: chooser.open()
        }

        RoleText {
            objectName: "pictureFailure"
            visible: draft.failure !== ""
            role: "caption"
            tint: ColorTokens.danger
            text: draft.failure
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }

        RowLayout {
            visible: draft.isWorking
            spacing: 8
            Layout.alignment: Qt.AlignHCenter
            BusyIndicator {
                running: draft.isWorking
                implicitWidth: 16
                implicitHeight: 16
            }
            RoleText {
                role: "caption"
                text: qsTr("One moment...")
            }
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.topMargin: 4

            Item { Layout.fillWidth: true }

            StandardButtonStyle {
                objectName: "skipButton"
                visible: root.allowsSkip
                text: qsTr("Skip")
                onClicked: root.skip()
            }
            StandardButtonStyle {
                objectName: "cancelButton"
                visible: !root.allowsSkip && root.offersCancel
                text: qsTr("Cancel")
                role: "cancel"
                onClicked: root.cancel()
            }
            AccentButtonStyle {
                objectName: "saveButton"
                enabled: draft.hasPicture && !draft.isWorking && root.account !== null
                text: qsTr("Save")
                onClicked: draft.save()
            }
        }
    }
}
