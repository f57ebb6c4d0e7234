import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// The placeholder of one list card: rank, avatar, name and speed bars on a card surface.
Rectangle {
    id: root

    implicitHeight: row.implicitHeight + 20
    radius: 20
    color: ColorTokens.cardFill
    border.width: 1
    border.color: ColorTokens.cardStroke
    Accessible.ignored: true

    RowLayout {
        id: row
        x: 12
        y: 10
        width: root.width - 24
        spacing: 12

        Item {
            implicitWidth: 80
            implicitHeight: 22
            Bone {
                width: 56
                height: 22
                radius: 5
            }
        }
        Bone {
            implicitWidth: 56
            implicitHeight: 56
            radius: 28
        }
        Bone {
            implicitWidth: 160
            implicitHeight: 18
            radius: 5
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 12
        }
        Bone {
            implicitWidth: 72
            implicitHeight: 22
            radius: 5
        }
    }
}
