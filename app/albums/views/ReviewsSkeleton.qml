import QtQuick
import QtQuick.Layouts
import Keystrel.Albums

// The placeholder of the ratings and reviews while their first page loads.
ColumnLayout {
    spacing: 16
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading the reviews")

    RowLayout {
        spacing: 24
        ColumnLayout {
            spacing: 8
            Bone { boneWidth: 56; boneHeight: 36; radius: 6; Layout.alignment: Qt.AlignHCenter }
            Bone { boneWidth: 80; boneHeight: 12; radius: 5; Layout.alignment: Qt.AlignHCenter }
        }
        ColumnLayout {
            spacing: 6
            Layout.maximumWidth: 260
            Layout.fillWidth: true
            Repeater {
                model: 5
                Bone { boneHeight: 6; radius: 3; Layout.fillWidth: true }
            }
        }
    }
    Repeater {
        model: 3
        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            Bone { boneWidth: 140; boneHeight: 13; radius: 5 }
            Bone { boneHeight: 12; radius: 5; Layout.fillWidth: true }
            Bone { boneWidth: 220; boneHeight: 12; radius: 5 }
        }
    }
}
