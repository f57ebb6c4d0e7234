import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// The placeholder of the ratings and reviews while their first page loads.
ColumnLayout {
    spacing: 16
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading the reviews")

    RowLayout {
        spacing: 24
        ColumnLayout {
            spacing: 8
            Bone { implicitWidth: 56; implicitHeight: 36; radius: 6; Layout.alignment: Qt.AlignHCenter }
            Bone { implicitWidth: 80; implicitHeight: 12; radius: 5; Layout.alignment: Qt.AlignHCenter }
        }
        ColumnLayout {
            spacing: 6
            Layout.maximumWidth: 260
            Layout.fillWidth: true
            Repeater {
                model: 5
                Bone { implicitHeight: 6; radius: 3; Layout.fillWidth: true }
            }
        }
    }
    Repeater {
        model: 3
        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            Bone { implicitWidth: 140; implicitHeight: 13; radius: 5 }
            Bone { implicitHeight: 12; radius: 5; Layout.fillWidth: true }
            Bone { implicitWidth: 220; implicitHeight: 12; radius: 5 }
        }
    }
}
