import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// The leaderboard page while it loads: the shapes of the user's ranking, the heading, the podium and five
// list cards, read as one element.
ColumnLayout {
    id: root

    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading the leaderboard")

    Bone {
        implicitWidth: 140
        implicitHeight: 18
        radius: 5
    }
    LeaderboardRowSkeleton {
        Layout.fillWidth: true
    }
    Bone {
        implicitWidth: 120
        implicitHeight: 18
        radius: 5
        Layout.topMargin: 12
    }
    RowLayout {
        spacing: 16
        Layout.fillWidth: true

        Repeater {
            model: [170, 210, 150]

            Bone {
                required property int modelData
                radius: 20
                implicitHeight: modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignBottom
            }
        }
    }
    Repeater {
        model: 5

        LeaderboardRowSkeleton {
            Layout.fillWidth: true
        }
    }
}
