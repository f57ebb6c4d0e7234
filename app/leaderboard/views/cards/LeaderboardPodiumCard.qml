import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Leaderboard

// One of the first three places: medal, a large avatar, flag and styled name, and the speed, centred on the
// racer's card. The winner's card stands 36 points taller. Hovering grows it by 2 %; a click opens the
// racer's profile.
T.AbstractButton {
    id: card

    property racerRow row
    property int place: 1
    readonly property bool showsProfile: profile.opened
    readonly property string medal: ["firstPlaceMedal", "secondPlaceMedal", "thirdPlaceMedal"][place - 1] || ""

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    FocusRing { radius: 10 }
    leftPadding: 16
    rightPadding: 16
    topPadding: place === 1 ? 24 : 16
    bottomPadding: topPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    scale: card.hovered && !Appearance.motionReduced ? 1.02 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 150
            easing.type: Easing.OutCubic
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Place %1, %2, %3 WPM").arg(Number(place).toLocaleString(Qt.locale(), "f", 0))
                                                          .arg(row.displayName).arg(Number(row.wpm).toLocaleString(Qt.locale(), "f", 0))
    Accessible.description: qsTr("Shows their profile")

    onClicked: profile.open()

    background: LeaderboardCardChrome {
        theme: card.row.theme
    }

    contentItem: ColumnLayout {
        spacing: 8

        EmojiIcon {
            objectName: "medal"
            visible: card.medal !== ""
            emoji: card.medal
            size: "tile"
            Layout.alignment: Qt.AlignHCenter
        }
        RacerAvatar {
            objectName: "avatar"
            name: card.row.displayName
            pictureURL: card.row.pictureURL
            avatarID: card.row.avatarID
            wpm: card.row.wpm
            size: card.place === 1 ? 110 : 90
            Layout.alignment: Qt.AlignHCenter
        }
        // As wide as its flag and name, centred; a name too long for the card is cut.
        RowLayout {
            spacing: 6
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.maximumWidth: card.availableWidth

            RacerFlag {
                row: card.row
                size: 22
                Layout.preferredWidth: implicitWidth
                Layout.preferredHeight: implicitHeight
            }
            StyledText {
                objectName: "name"
                text: card.row.displayName
                textStyle: card.row.nameStyle
                accent: card.row.accent
                role: "subtitle"
                size: 20
                announced: false
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
            }
        }
        SpeedLabel {
            wpm: card.row.wpm
            speedStyle: card.row.speedStyle
            Layout.alignment: Qt.AlignHCenter
        }
    }

    ProfilePopover {
        id: profile
        objectName: "profilePopover"
        row: card.row
    }
}
