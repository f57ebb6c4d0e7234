import QtQuick
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Leaderboard

// One card theme of the editor, drawn as a small card of that theme with its name.
T.AbstractButton {
    id: chip

    property string name
    // Invalid for the default card look.
    property cardTheme theme
    property bool isSelected: false

    implicitWidth: 120
    implicitHeight: 44
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.selected: isSelected

    background: Item {
        LeaderboardCardChrome {
            anchors.fill: parent
            theme: chip.theme
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "transparent"
            border.width: 2.5
            border.color: chip.isSelected ? ColorTokens.accent : "transparent"
        }
    }

    contentItem: RoleText {
        role: "caption"
        tint: ColorTokens.label
        text: chip.name
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    FocusRing { radius: 20 }
}
