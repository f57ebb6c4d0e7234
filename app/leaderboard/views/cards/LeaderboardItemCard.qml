import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Leaderboard

// A racer in the list (and the user's own ranking) in one row: rank, avatar, flag, styled name and speed,
// on the racer's card. Hovering tints it; a click opens the racer's profile.
T.AbstractButton {
    id: card

    property racerRow row
    readonly property bool showsProfile: profile.opened

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    FocusRing { radius: 10 }
    leftPadding: 12
    rightPadding: 12
    topPadding: 4
    bottomPadding: 4
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Rank %1, %2, %3 WPM").arg(row.rankText).arg(row.displayName)
                                                        .arg(Number(row.wpm).toLocaleString(Qt.locale(), "f", 0))
    Accessible.description: qsTr("Shows their profile")

    onClicked: profile.open()

    background: LeaderboardCardChrome {
        theme: card.row.theme
    }

    contentItem: RowLayout {
        spacing: 12

        RankBlock {
            rankText: card.row.rankText
            Layout.preferredWidth: 80
        }
        RacerAvatar {
            name: card.row.displayName
            pictureURL: card.row.pictureURL
            avatarID: card.row.avatarID
            wpm: card.row.wpm
            size: 56
        }
        RacerFlag {
            objectName: "flag"
            row: card.row
            size: 26
            keepsRoom: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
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
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 12
        }
        SpeedLabel {
            wpm: card.row.wpm
            speedStyle: card.row.speedStyle
        }
    }

    Rectangle {
        objectName: "hover"
        anchors.fill: parent
        z: 1
        radius: 20
        visible: card.hovered
        color: Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.05)
    }

    ProfilePopover {
        id: profile
        objectName: "profilePopover"
        row: card.row
    }
}
