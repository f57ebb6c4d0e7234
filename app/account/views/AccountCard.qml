import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account

// The card of the toolbar's account button: who is using Keystrel, a word for guests and for an ended
// session, the shortcuts that were given, and the account's buttons.
ColumnLayout {
    id: root
    // The card sits in the window's overlay, outside the mirrored content, so it mirrors itself: the
    // picture and the entries' symbols start on the side the interface's language reads from.
    LayoutMirroring.enabled: isRightToLeft
    LayoutMirroring.childrenInherit: true

    property bool isRightToLeft: Application.layoutDirection === Qt.RightToLeft
    property AccountModel account
    // Which entries are shown: each only when its presenter gives the action.
    property bool offersProfilePicture: false
    property bool offersAchievements: false
    property bool offersAvatar: false
    property bool offersCardStyle: false
    readonly property string accountState: account.state

    signal changeProfilePicture()
    signal showAchievements()
    signal changeAvatar()
    signal customizeCard()
    // Asks the presenter to start a sign-in flow at the step.
    signal open(string step)

    // The card's own width, which its texts wrap to.
    width: 300
    spacing: 16

    component Entry: StandardButtonStyle {
        id: entry
        property string systemImage
        Layout.fillWidth: true
        contentItem: Row {
            spacing: 8
            SymbolImage {
                name: entry.systemImage
                color: ColorTokens.label
                width: 15
                height: 15
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: entry.text
                font: entry.font
                color: ColorTokens.label
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    AccountIdentity {
        account: root.account
        Layout.fillWidth: true
    }

    Banner {
        objectName: "sessionEndedBanner"
        visible: root.accountState === "sessionEnded"
        severity: "warning"
        title: qsTr("Your session has ended")
        message: qsTr("Sign in again to keep syncing your runs.")
        Layout.fillWidth: true
    }

    Banner {
        objectName: "keyringLockedBanner"
        visible: root.account.isKeyringLocked
        severity: "warning"
        title: qsTr("Your keyring is locked")
        message: qsTr("Your sign-in is kept in it. Unlock it from your desktop (its passwords and keys), and syncing goes on by itself.")
        Layout.fillWidth: true
    }
    // After a cancelled unlock the keyring asks again only when the user says so.
    Entry {
        objectName: "unlockKeyringButton"
        visible: root.account.isKeyringLocked
        text: qsTr("Unlock Keyring…")
        systemImage: "lock.fill"
        onClicked: root.account.unlockKeyring()
    }

    RoleText {
        objectName: "guestMessage"
        visible: root.accountState === "noAccount" || root.accountState === "guest"
        role: "caption"
        text: root.account.isServiceConfigured
              ? qsTr("Create a free account to keep your progress across devices and join competitions.")
              : qsTr("Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.")
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    Entry {
        objectName: "profilePictureEntry"
        visible: root.offersProfilePicture
        // Picture uploads need the service and a live session.
        enabled: root.account.isServiceConfigured && root.accountState !== "sessionEnded"
        text: qsTr("Profile Picture…")
        systemImage: "camera"
        onClicked: root.changeProfilePicture()
    }
    Entry {
        objectName: "achievementsEntry"
        visible: root.offersAchievements
        text: qsTr("My Achievements")
        systemImage: "medal"
        onClicked: root.showAchievements()
    }
    Entry {
        objectName: "avatarEntry"
        visible: root.offersAvatar
        text: qsTr("Change Avatar…")
        systemImage: "person.crop.circle.fill"
        onClicked: root.changeAvatar()
    }
    Entry {
        objectName: "cardStyleEntry"
        visible: root.offersCardStyle
        text: qsTr("Customize Card…")
        systemImage: "paintbrush"
        onClicked: root.customizeCard()
    }

    AccountActions {
        account: root.account
        onOpen: step => root.open(step)
    }
}
