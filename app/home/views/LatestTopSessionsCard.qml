import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Home
import Keystrel.Leaderboard

// The latest top ranked sessions of the practice language: one row per session with the rank, the racer in
// their own card style, the raced text (which starts a practice run on it) and the speed; a click on a row
// shows the racer's profile. Offline, loading, failed and empty states stand in the list's place.
CardSurface {
    id: root

    // The home model's homeTopSession values.
    property var sessions: []
    // What the list area shows: offline, failed, empty, sessions or loading.
    property string content: "empty"
    // Why the list is offline: "network", "server" or "noService".
    property string offlineReason: "network"
    property string languageName

    signal practiceText(string textID)
    signal openLeaderboard()

    kind: "card"

    component SkeletonRow: Rectangle {
        width: parent ? parent.width : 0
        implicitHeight: 50
        radius: 10
        color: ColorTokens.cardFillSecondary
        border.width: 1
        border.color: ColorTokens.cardStroke
        Accessible.ignored: true

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 4
            anchors.bottomMargin: 4
            spacing: 8
            Item {
                implicitWidth: 34
                implicitHeight: 14
                Bone { width: 26; height: 14; radius: 5 }
            }
            Bone { implicitWidth: 42; implicitHeight: 42; radius: 21 }
            Bone { implicitHeight: 14; radius: 5; Layout.fillWidth: true; Layout.maximumWidth: 112 }
            Bone { implicitHeight: 12; radius: 5; Layout.fillWidth: true; Layout.maximumWidth: 78 }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
            Bone { implicitWidth: 54; implicitHeight: 18; radius: 5 }
        }
    }

    component SessionRow: Item {
        id: sessionRow

        required property homeTopSession modelData

        width: ListView.view ? ListView.view.width - 4 : 0
        x: 2
        implicitHeight: rowLayout.implicitHeight + 8
        scale: hover.hovered ? 1.01 : 1
        Accessible.role: Accessible.Grouping
        Accessible.name: modelData.accessibilityLabel

        Behavior on scale {
            enabled: !Appearance.motionReduced
            NumberAnimation { duration: 180; easing.type: Easing.OutQuad }
        }
        HoverHandler {
            id: hover
        }
        TapHandler {
            onTapped: profile.open()
        }

        LeaderboardCardChrome {
            anchors.fill: parent
            theme: sessionRow.modelData.row.theme
        }

        RowLayout {
            id: rowLayout
            x: 12
            y: 4
            width: parent.width - 24
            spacing: 8

            Row {
                spacing: 1
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                Layout.preferredWidth: 34
                Text {
                    text: "#"
                    textFormat: Text.PlainText
                    font: {
                        const chosen = TextStyles.systemFont(12)
                        chosen.italic = true
                        return chosen
                    }
                    color: ColorTokens.secondaryLabel
                    anchors.baseline: rank.baseline
                }
                Text {
                    id: rank
                    text: sessionRow.modelData.rankText
                    textFormat: Text.PlainText
                    font: {
                        const chosen = TextStyles.systemFont(13, Font.Black)
                        chosen.italic = true
                        return chosen
                    }
                    color: ColorTokens.label
                }
            }
            RacerAvatar {
                name: sessionRow.modelData.displayName
                pictureURL: sessionRow.modelData.pictureURL
                avatarID: sessionRow.modelData.avatarID
                wpm: sessionRow.modelData.wpm
                size: 42
            }
            RacerFlag {
                row: sessionRow.modelData.row
                size: 15
                keepsRoom: true
            }
            StyledText {
                text: sessionRow.modelData.displayName
                textStyle: sessionRow.modelData.row.nameStyle
                accent: sessionRow.modelData.row.accent
                role: "bodyStrong"
                size: 15
                Layout.maximumWidth: 130
                Layout.preferredWidth: Math.min(130, implicitWidth)
            }
            AbstractButton {
                objectName: "textLink"
                visible: sessionRow.modelData.hasTextLink
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                Accessible.name: sessionRow.modelData.textLinkLabel
                ToolTip.visible: hovered
                ToolTip.text: sessionRow.modelData.textLinkTooltip
                ToolTip.delay: 600
                // The lint of Qt 6.4 cannot see the file's ids from inside an inline component, where QML can.
                onClicked: root.practiceText(sessionRow.modelData.textID) // qmllint disable unqualified
                contentItem: RoleText {
                    text: sessionRow.modelData.textTitle
                    font: TextStyles.font("body")
                    color: ColorTokens.accent
                    elide: Text.ElideRight
                }
                background: Item {}
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 4
            }
            Row {
                spacing: 2
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                StyledText {
                    id: speed
                    width: implicitWidth
                    text: sessionRow.modelData.speedText
                    textStyle: sessionRow.modelData.row.speedStyle
                    role: "subtitle"
                    size: 18
                }
                Text {
                    anchors.baseline: speed.baseline
                    text: qsTr("WPM")
                    textFormat: Text.PlainText
                    font: TextStyles.systemFont(12)
                    color: ColorTokens.secondaryLabel
                }
            }
        }

        ProfilePopover {
            id: profile
            row: sessionRow.modelData.row
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        SectionHeader {
            title: qsTr("Latest Top Sessions")
            subtitle: qsTr("Ranked races in %1").arg(root.languageName)
            Layout.fillWidth: true

            SectionLinkButton {
                objectName: "fullBoardLink"
                title: qsTr("Full Board")
                onClicked: root.openLeaderboard()
            }
        }

        Item {
            objectName: "listArea"
            implicitHeight: 240
            Layout.fillWidth: true
            Layout.preferredHeight: 240
            clip: true

            ContentUnavailableView {
                objectName: "offlineNotice"
                anchors.fill: parent
                visible: root.content === "offline"
                title: root.offlineReason === "noService" ? qsTr("Works offline")
                       : root.offlineReason === "server" ? qsTr("Can't reach the server")
                       : qsTr("Network required")
                symbol: root.offlineReason === "noService" ? "icloud.slash" : "wifi.slash"
                description: root.offlineReason === "noService"
                             ? qsTr("The top sessions need a Keystrel service, which this copy is not set up to reach.")
                             : root.offlineReason === "server"
                               ? qsTr("The latest top sessions show once the server answers again.")
                               : qsTr("Connect to the internet to see the latest top sessions.")
            }
            // The two notices are made only while they show.
            // qmllint disable unqualified
            Loader {
                anchors.fill: parent
                active: root.content === "failed"
                sourceComponent: ContentUnavailableView {
                    objectName: "failedNotice"
                    title: qsTr("The top sessions could not be loaded")
                    symbol: "exclamationmark.triangle"
                    description: qsTr("They load again the next time this page opens.")
                }
            }
            Loader {
                anchors.fill: parent
                active: root.content === "empty"
                sourceComponent: ContentUnavailableView {
                    objectName: "emptyNotice"
                    title: qsTr("No top sessions yet")
                    emoji: "firstPlaceMedal"
                    description: qsTr("Complete a ranked session in %1 to appear here.").arg(root.languageName)
                }
            }
            // qmllint enable unqualified
            ListView {
                objectName: "sessionList"
                anchors.fill: parent
                visible: root.content === "sessions"
                spacing: 6
                topMargin: 2
                bottomMargin: 2
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.content === "sessions" ? root.sessions : []
                delegate: SessionRow {}
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            }
            Column {
                objectName: "loadingRows"
                width: parent.width
                visible: root.content === "loading"
                spacing: 6
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Loading latest top sessions")
                Repeater {
                    // Made only while loading: the rows would stay behind, hidden, for good.
                    model: root.content === "loading" ? 4 : 0
                    SkeletonRow {}
                }
            }
        }
    }
}
