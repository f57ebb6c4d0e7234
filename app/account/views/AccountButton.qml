import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Account

// The account's place in the toolbar: the round picture, with a warning badge after an ended session, that
// opens the account card below it. Every action of the card closes the card first; the sheets it leads to
// belong to the window, which shows one at a time.
T.AbstractButton {
    id: root

    property AccountModel account
    // The customization's entries show once the window can open their sheets.
    property bool offersCustomization: false
    readonly property alias showsCard: card.visible

    // A sign-in flow at the step ("signIn" or "register") is wanted.
    signal openFlow(string step)
    signal changeProfilePicture()
    signal showAchievements()
    signal changeAvatar()
    signal customizeCard()

    implicitWidth: 30
    implicitHeight: 28
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: qsTr("Account")

    ToolTip.visible: hovered && !card.visible
    ToolTip.text: account.showsAsGuest ? qsTr("Account: guest") : qsTr("Account: %1").arg(account.displayName)
    ToolTip.delay: 600

    onClicked: card.visible ? card.close() : card.open()

    FocusRing { radius: 6 }

    background: Rectangle {
        radius: 6
        color: root.hovered || card.visible ? Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.08)
                                            : "transparent"
    }

    contentItem: Item {
        Avatar {
            objectName: "buttonAvatar"
            anchors.centerIn: parent
            name: root.account.displayName
            imageURL: root.account.profilePictureURL
            size: 22
        }
        Rectangle {
            objectName: "sessionEndedBadge"
            visible: root.account.state === "sessionEnded"
            width: 8
            height: 8
            radius: 4
            color: ColorTokens.warning
            // At the avatar's top trailing corner; the avatar is 22 points, centred.
            x: (parent.width + 22) / 2 - width + 2
            y: (parent.height - 22) / 2 - 2
        }
    }

    Popup {
        id: card
        objectName: "accountCardPopup"
        y: root.height + 4
        // Under the button, along the window's nearer edge.
        x: root.mirrored ? 0 : root.width - width
        padding: 16
        width: card.contentItem.width + 2 * padding
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
            radius: 12
            color: Qt.tint(ColorTokens.windowBackground, ColorTokens.cardFill)
            border.width: 1
            border.color: ColorTokens.cardStroke
        }

        contentItem: AccountCard {
            objectName: "accountCard"
            account: root.account
            offersProfilePicture: true
            offersAchievements: true
            offersAvatar: root.offersCustomization
            offersCardStyle: root.offersCustomization
            onChangeAvatar: {
                card.close()
                root.changeAvatar()
            }
            onCustomizeCard: {
                card.close()
                root.customizeCard()
            }
            onChangeProfilePicture: {
                card.close()
                root.changeProfilePicture()
            }
            onShowAchievements: {
                card.close()
                root.showAchievements()
            }
            onOpen: step => {
                card.close()
                root.openFlow(step)
            }
        }
    }
}
