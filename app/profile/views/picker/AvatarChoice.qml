import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Account
import Keystrel.Leaderboard

// One avatar of the picker's grid: the avatar around the user's picture, its name, a check while it is worn
// and a lock while it still has to be earned. A locked tile cannot be chosen.
T.AbstractButton {
    id: choice

    property string avatarID
    property string name
    property wearer wearer
    property int wpm: 0
    property bool isWorn: false
    // Why the avatar cannot be worn yet; empty when it can.
    property string lockedReason: ""

    readonly property bool isLocked: lockedReason !== ""

    enabled: !isLocked
    hoverEnabled: true
    padding: 8
    implicitWidth: 96
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: isWorn ? qsTr("Worn") : (isLocked ? qsTr("Locked. %1").arg(lockedReason) : "")
    Accessible.selected: isWorn

    ToolTip.visible: hoverArea.hovered
    ToolTip.delay: 600
    ToolTip.text: isLocked ? qsTr("%1: %2").arg(name).arg(lockedReason) : name

    HoverHandler {
        id: hoverArea
    }

    // Outside the deferred content so that the content can name it.
    FontMetrics {
        id: nameMetrics
        font: TextStyles.font("caption")
    }

    contentItem: Column {
        spacing: 6

        Item {
            width: 64
            height: 64
            anchors.horizontalCenter: parent.horizontalCenter

            RacerAvatar {
                anchors.fill: parent
                size: 64
                name: choice.wearer.name
                pictureURL: choice.wearer.pictureURL
                avatarID: choice.avatarID
                wpm: choice.wpm
                opacity: choice.isLocked ? 0.4 : 1
                layer.enabled: choice.isLocked
            }

            // The badge, on a ring of the window's colour.
            Rectangle {
                objectName: "badge"
                visible: choice.isWorn || choice.isLocked
                width: 26
                height: 26
                radius: 13
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: -2
                color: ColorTokens.windowBackground

                Rectangle {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    radius: 11
                    color: choice.isWorn ? ColorTokens.accent : ColorTokens.cardFillSecondary

                    SymbolImage {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        name: choice.isWorn ? "checkmark" : "ProfileIcons/lock.fill"
                        color: choice.isWorn ? "white" : ColorTokens.secondaryLabel
                    }
                }
            }
        }

        RoleText {
            objectName: "name"
            width: parent.width
            role: "caption"
            tint: choice.isLocked ? ColorTokens.secondaryLabel : ColorTokens.label
            text: choice.name
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            // Two lines for every tile, so that the tiles of a row keep one height. A height short of the
            // lines' own would elide a name on its first line.
            height: Math.max(implicitHeight, nameMetrics.lineSpacing * 2)
        }
    }

    background: Rectangle {
        radius: 10
        color: choice.hovered && !choice.isLocked ? ColorTokens.cardFillSecondary : "transparent"
        border.width: choice.isWorn ? 2 : 0
        border.color: ColorTokens.accent
    }

    FocusRing { radius: 10 }
}
