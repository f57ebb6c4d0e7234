import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account
import Keystrel.Profile

// One achievement in the page's grid: its avatar, name and category, what it takes, and either the
// progress towards it or the day it was earned with the button that puts the avatar on. Both status blocks
// are always laid out, so every tile is as tall as the others.
CardSurface {
    id: tile

    // An entry of AchievementsModel.progress.
    property achievementProgress progress
    property wearer wearer
    property bool isWorn: false
    // Whether the earned tile offers "Apply"; `apply` is then told.
    property bool canApply: false

    signal apply()

    readonly property bool isOwned: progress.isOwned

    Accessible.role: Accessible.Grouping
    Accessible.name: progress.name
    Accessible.description: isOwned ? (isWorn ? qsTr("Earned, worn") : qsTr("Earned"))
                                    : qsTr("%1 percent").arg(Number(progress.percent).toLocaleString(Qt.locale(), "f", 0))

    // Outside the deferred content so that the content can name it.
    FontMetrics {
        id: fontMetrics
        font: TextStyles.font("caption")
    }

    contentItem: ColumnLayout {
        spacing: 12

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            AchievementAvatar {
                achievementID: tile.progress.id
                size: 96
                isOwned: tile.isOwned
                wearer: tile.wearer
                Layout.alignment: Qt.AlignHCenter

                // The check badge, on a ring of the window's colour.
                Rectangle {
                    objectName: "checkBadge"
                    visible: tile.isOwned
                    width: 30
                    height: 30
                    radius: 15
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    color: ColorTokens.windowBackground

                    Rectangle {
                        anchors.centerIn: parent
                        width: 26
                        height: 26
                        radius: 13
                        color: ColorTokens.successFill

                        SymbolImage {
                            anchors.centerIn: parent
                            width: 12
                            height: 12
                            name: "checkmark"
                            color: ColorTokens.success
                        }
                    }
                }
            }
            RoleText {
                role: "bodyStrong"
                text: tile.progress.name
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            Tag {
                text: tile.progress.category
                tint: ColorTokens.secondaryLabel
                Layout.alignment: Qt.AlignHCenter
            }
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            RoleText {
                objectName: "summary"
                role: "caption"
                text: tile.progress.summary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
                // Room for both lines with the leading between them: without it the second line was elided.
                Layout.preferredHeight: Math.ceil(fontMetrics.lineSpacing * 2)
            }

            Item {
                Layout.fillWidth: true
                // Both blocks sit at the top, so the taller one sets the height.
                implicitHeight: childrenRect.height

                ColumnLayout {
                    width: parent.width
                    spacing: 4
                    opacity: tile.isOwned ? 0 : 1
                    Accessible.ignored: tile.isOwned

                    CapsuleProgressBar {
                        value: tile.isOwned ? 1 : tile.progress.fraction
                        Layout.fillWidth: true
                    }
                    RoleText {
                        role: "caption"
                        monospacedDigits: true
                        text: tile.progress.countsText
                    }
                }

                ColumnLayout {
                    width: parent.width
                    spacing: 4
                    opacity: tile.isOwned ? 1 : 0
                    Accessible.ignored: !tile.isOwned

                    RowLayout {
                        spacing: 4
                        SymbolImage {
                            width: 12
                            height: 12
                            name: "checkmark"
                            color: ColorTokens.success
                        }
                        RoleText {
                            role: "caption"
                            tint: ColorTokens.success
                            text: tile.progress.earnedText
                        }
                    }
                    StandardButtonStyle {
                        objectName: "applyButton"
                        visible: tile.canApply
                        text: tile.isWorn ? qsTr("Selected") : qsTr("Apply")
                        enabled: tile.isOwned && !tile.isWorn
                        onClicked: tile.apply()
                    }
                }
            }
        }
    }
}
