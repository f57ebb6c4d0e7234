import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account
import Keystrel.Profile

// The toast that announces newly unlocked avatars: one with its name and rule, several as a row of small
// avatars with their names as tooltips.
ToastCard {
    id: toast

    // The ids of the achievements just unlocked.
    property var achievements: []
    property wearer wearer

    signal view()

    readonly property var entries: achievements.map(id => AvatarCatalogue.achievement(id))
                                               .filter(entry => entry.isValid)

    emoji: "partyPopper"
    kind: "success"
    title: entries.length === 1 ? qsTr("Avatar unlocked") : qsTr("Achievement unlocked")
    message: entries.length === 1 ? "" : qsTr("You have unlocked %n avatars", "", entries.length)
    actionTitle: entries.length === 1 ? qsTr("View Achievement") : qsTr("View Achievements")
    onAction: toast.view()
    Component.onCompleted: UiKit.announce(announcement)

    RowLayout {
        visible: toast.entries.length === 1
        width: parent ? parent.width : implicitWidth
        spacing: 12

        AchievementAvatar {
            achievementID: toast.entries.length === 1 ? toast.entries[0].id : ""
            size: 66
            isOwned: true
            wearer: toast.wearer
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            RoleText {
                role: "bodyStrong"
                text: toast.entries.length === 1 ? toast.entries[0].name : ""
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RoleText {
                role: "caption"
                text: toast.entries.length === 1 ? toast.entries[0].summary : ""
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    Flow {
        visible: toast.entries.length !== 1
        width: parent ? parent.width : implicitWidth
        spacing: 8

        Repeater {
            model: toast.entries.length !== 1 ? toast.entries : []

            AchievementAvatar {
                required property achievementEntry modelData
                achievementID: modelData.id
                size: 48
                isOwned: true
                // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
                // qmllint disable unqualified
                wearer: toast.wearer
                // qmllint enable unqualified

                HoverHandler { id: hover }
                ToolTip.visible: hover.hovered
                ToolTip.text: qsTr("%1: %2").arg(modelData.name).arg(modelData.summary)
            }
        }
    }
}
