import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Leaderboard

// Who the user is and what they can do next: the picture in the worn avatar ring (a click changes the
// avatar), the greeting with the country's flag and a guest tag, the name in the user's card style, the
// practice line (or, for a guest who practised a while, an invitation to make an account), and the buttons
// to sign in, change the avatar and open the achievements.
Item {
    id: root

    property string timeGreeting
    property string greetingLine
    property string displayName
    property url pictureURL
    // Lower case; empty without a country.
    property string countryCode
    property string avatarID
    property int displayWpm: 0
    property bool isGuest: true
    property bool needsSignIn: false
    // False in a copy without a service: nobody can sign in, and a guest's runs stay on this computer.
    property bool hasService: true
    property int totalSessions: 0
    // The name's style and accent from the user's card style; invalid draws the plain name.
    property cardTextStyle nameStyle
    property cardAccent nameAccent

    signal changeAvatar()
    signal openAchievements()
    signal openLogin()

    readonly property bool showsGuestNotice: isGuest && totalSessions >= 10

    implicitHeight: arrangement.implicitHeight

    // The lint of Qt 6.4 cannot see the file's ids from inside an inline component, where QML can.
    // qmllint disable unqualified
    component Identity: RowLayout {
        spacing: 16

        AbstractButton {
            id: avatarButton
            objectName: "avatarButton"
            implicitWidth: 72
            implicitHeight: 72
            hoverEnabled: true
            Accessible.name: qsTr("Change Avatar")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Change Avatar")
            ToolTip.delay: 600
            // Only the round picture takes clicks.
            containmentMask: QtObject {
                function contains(point: point): bool {
                    const dx = point.x - 36
                    const dy = point.y - 36
                    return dx * dx + dy * dy <= 36 * 36
                }
            }
            onClicked: root.changeAvatar()
            HoverScaleModifier { maxGrowth: 3 }
            FocusRing { radius: width / 2; outset: 2 }

            contentItem: Item {
                RacerAvatar {
                    name: root.displayName
                    pictureURL: root.pictureURL
                    avatarID: root.avatarID
                    wpm: root.displayWpm
                    size: 72
                }
                Rectangle {
                    objectName: "pencil"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 20
                    height: 20
                    radius: 10
                    color: ColorTokens.accent
                    opacity: avatarButton.hovered ? 1 : 0
                    scale: avatarButton.hovered ? 1 : 0.7
                    Accessible.ignored: true
                    Behavior on opacity {
                        enabled: !Appearance.motionReduced
                        SpringAnimation { spring: 8; damping: 0.7; epsilon: 0.01 }
                    }
                    Behavior on scale {
                        enabled: !Appearance.motionReduced
                        SpringAnimation { spring: 8; damping: 0.7; epsilon: 0.01 }
                    }
                    SymbolImage {
                        anchors.centerIn: parent
                        width: 11
                        height: 11
                        name: "pencil"
                        color: "white"
                    }
                }
            }
            background: Item {}
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            RowLayout {
                spacing: 8
                RoleText {
                    role: "eyebrow"
                    text: root.timeGreeting
                }
                CountryFlagImage {
                    objectName: "flag"
                    visible: hasFlag
                    code: root.countryCode
                    implicitWidth: hasFlag ? 16 : 0
                    implicitHeight: 12
                    Accessible.ignored: true
                }
                Tag {
                    objectName: "guestTag"
                    visible: root.isGuest
                    text: qsTr("Guest")
                    tint: ColorTokens.accent
                    ToolTip.visible: guestHover.hovered
                    ToolTip.text: root.hasService
                                  ? qsTr("Your progress will be saved locally. Create a new account to keep your data in sync and access more features.")
                                  : qsTr("Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.")
                    ToolTip.delay: 600
                    HoverHandler {
                        id: guestHover
                    }
                }
            }
            StyledText {
                objectName: "name"
                text: root.displayName
                textStyle: root.nameStyle
                accent: root.nameAccent
                role: "titleLarge"
                size: 26
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
            }
            RoleText {
                objectName: "subtitle"
                role: "caption"
                text: !root.showsGuestNotice ? root.greetingLine
                      : root.hasService ? qsTr("You're a guest. Create an account to keep your data forever.")
                      : qsTr("Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.")
                tint: root.showsGuestNotice ? ColorTokens.accent : undefined
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }

    component Buttons: RowLayout {
        spacing: 8
        StandardButtonStyle {
            objectName: "signInButton"
            visible: root.isGuest || root.needsSignIn
            enabled: root.hasService
            text: qsTr("Sign In")
            systemImage: "person.badge.key"
            onClicked: root.openLogin()
            HoverScaleModifier {}
        }
        StandardButtonStyle {
            objectName: "avatarTextButton"
            text: qsTr("Avatar")
            systemImage: "person.crop.circle"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Change Avatar")
            ToolTip.delay: 600
            onClicked: root.changeAvatar()
            HoverScaleModifier {}
        }
        StandardButtonStyle {
            objectName: "achievementsButton"
            text: qsTr("Achievements")
            systemImage: "medal"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("My Achievements")
            ToolTip.delay: 600
            onClicked: root.openAchievements()
            HoverScaleModifier {}
        }
    }
    // qmllint enable unqualified

    // The buttons at the trailing edge while everything fits in one row, else below the identity. One
    // identity and one set of buttons, rearranged: a hidden second arrangement cost the home page's first
    // frame a hundred objects.
    GridLayout {
        id: arrangement
        readonly property bool inOneRow: identity.implicitWidth + 3 * columnSpacing + buttons.implicitWidth <= width
        width: root.width
        columns: inOneRow ? 3 : 1
        columnSpacing: 16
        rowSpacing: 12

        Identity {
            id: identity
            Layout.fillWidth: true
        }
        Item {
            visible: arrangement.inOneRow
            Layout.minimumWidth: 16
        }
        Buttons {
            id: buttons
        }
    }
}
