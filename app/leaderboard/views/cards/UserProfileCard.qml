import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Leaderboard

// A racer's profile: the avatar, flag, name in their name style (without the accent) and the title of their
// speed level; then seven lifetime figures, or a line saying that the racer keeps them private.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    property racerRow row
    readonly property racerFigures figures: row.profileFigures()
    readonly property var figureRows: [
        { label: qsTr("Joined"), value: figures.joined },
        { label: qsTr("Ranked Sessions"), value: figures.rankedSessions },
        { label: qsTr("Practice Sessions"), value: figures.practiceSessions },
        { label: qsTr("Total Sessions"), value: figures.totalSessions },
        { label: qsTr("Best Ranked WPM"), value: figures.bestRankedWpm },
        { label: qsTr("Best Practice WPM"), value: figures.bestPracticeWpm },
        { label: qsTr("Words Typed"), value: figures.wordsTyped }
    ]
    readonly property real labelWidth: Math.ceil(Math.max(...figureRows.map(row => labelMetrics.advanceWidth(row.label))))

    implicitWidth: 300
    implicitHeight: column.implicitHeight + 32

    FontMetrics {
        id: labelMetrics
        font: TextStyles.font("body")
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 12

        RowLayout {
            spacing: 12

            RacerAvatar {
                name: root.row.displayName
                pictureURL: root.row.pictureURL
                avatarID: root.row.avatarID
                wpm: root.row.wpm
                size: 64
            }

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                RowLayout {
                    spacing: 6
                    Layout.fillWidth: true

                    RacerFlag {
                        row: root.row
                        size: 17
                        Layout.preferredWidth: implicitWidth
                        Layout.preferredHeight: implicitHeight
                    }
                    StyledText {
                        objectName: "profileName"
                        text: root.row.displayName
                        textStyle: root.row.nameStyle
                        role: "subtitle"
                        size: 20
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                    }
                }
                RoleText {
                    objectName: "speedLevel"
                    role: "caption"
                    text: root.row.speedLevelTitle
                }
            }
        }

        // Two columns: the labels as wide as the widest of them, 16 points before the values.
        ColumnLayout {
            objectName: "figures"
            visible: root.row.isPublic
            spacing: 6

            Repeater {
                model: root.figureRows

                delegate: RowLayout {
                    id: figureRow
                    required property var modelData
                    spacing: 16

                    RoleText {
                        role: "body"
                        tint: ColorTokens.secondaryLabel
                        text: figureRow.modelData.label
                        Layout.preferredWidth: root.labelWidth // qmllint disable unqualified
                    }
                    RoleText {
                        role: "bodyStrong"
                        monospacedDigits: true
                        text: figureRow.modelData.value
                    }
                }
            }
        }

        RowLayout {
            objectName: "private"
            visible: !root.row.isPublic
            spacing: 6

            SymbolImage {
                name: "LeaderboardIcons/eye.slash"
                color: ColorTokens.secondaryLabel
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
            }
            RoleText {
                role: "body"
                tint: ColorTokens.secondaryLabel
                text: qsTr("User disabled public view")
            }
        }
    }
}
