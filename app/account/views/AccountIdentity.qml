import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account

// The account's picture, name and status line. An ended session of a registered account still shows its
// name and address here; only no account and a guest show as not signed in.
RowLayout {
    id: root

    property AccountModel account

    spacing: 12

    Avatar {
        objectName: "identityAvatar"
        name: root.account.displayName
        imageURL: root.account.profilePictureURL
        size: 44
        Layout.alignment: Qt.AlignVCenter
    }

    ColumnLayout {
        spacing: 4
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter

        RoleText {
            objectName: "identityName"
            role: "bodyStrong"
            text: root.account.displayName
            maximumLineCount: 1
            elide: Text.ElideRight
            // Beside the picture, whichever way the name itself reads.
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Tag {
                objectName: "guestTag"
                visible: root.account.showsAsGuest
                text: qsTr("Guest")
            }
            RoleText {
                objectName: "identityStatus"
                role: "caption"
                text: root.account.showsAsGuest || !root.account.account.isValid ? qsTr("Not signed in")
                                                                                 : root.account.account.email
                maximumLineCount: 1
                elide: Text.ElideMiddle
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
        }
    }
}
