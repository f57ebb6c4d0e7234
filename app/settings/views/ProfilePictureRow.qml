import QtQuick
import Keystrel.UI
import Keystrel.Account
import Keystrel.Profile

// The profile picture as the leaderboard shows it, and the way to change it.
SettingRow {
    id: root

    property AccountModel account
    property bool showsPicker: false

    emoji: "smilingFaceWithSunglasses"
    title: qsTr("Profile Picture")
    description: qsTr("Your photo on your profile and the leaderboard")

    Avatar {
        name: root.account.displayName
        imageURL: root.account.profilePictureURL
        size: 28
    }
    StandardButtonStyle {
        objectName: "changePictureButton"
        text: qsTr("Change…")
        enabled: root.account.state !== "sessionEnded" && root.account.isServiceConfigured
        onClicked: root.showsPicker = true
    }

    SheetFrame {
        objectName: "settingsPictureSheet"
        framed: false
        shown: root.showsPicker
        onDismissed: root.showsPicker = false
        // qmllint disable unqualified
        // Made in this file's context, where `root` is always found; qmllint 6.4 takes every id outside an
        // inline component for unqualified.
        sheet: ProfilePictureSheet { account: root.account; source: "SettingsPage"; onClose: root.showsPicker = false }
        // qmllint enable unqualified
    }
}
