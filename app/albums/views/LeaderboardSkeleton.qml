import QtQuick
import QtQuick.Layouts
import Keystrel.Albums

// The placeholder of the leaderboard page: the user's row, the podium and five rows.
ColumnLayout {
    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading the leaderboard")

    Bone { boneWidth: 140; boneHeight: 18; radius: 5 }
    LeaderboardRowSkeleton { Layout.fillWidth: true }
    Bone { boneWidth: 120; boneHeight: 18; radius: 5; Layout.topMargin: 12 }
    RowLayout {
        spacing: 16
        Layout.fillWidth: true
        Bone { boneHeight: 170; radius: 20; Layout.fillWidth: true; Layout.alignment: Qt.AlignBottom }
        Bone { boneHeight: 210; radius: 20; Layout.fillWidth: true; Layout.alignment: Qt.AlignBottom }
        Bone { boneHeight: 150; radius: 20; Layout.fillWidth: true; Layout.alignment: Qt.AlignBottom }
    }
    Repeater {
        model: 5
        LeaderboardRowSkeleton { Layout.fillWidth: true }
    }
}
