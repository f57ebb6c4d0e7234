import QtQuick
import Keystrel.UI
import Keystrel.Albums

// The placeholder of one leaderboard row: rank, picture, name and figure.
Rectangle {
    implicitHeight: row.implicitHeight + 20
    implicitWidth: row.implicitWidth + 24
    radius: 20
    color: ColorTokens.cardFill
    border.width: 1
    border.color: ColorTokens.cardStroke
    Accessible.ignored: true

    Row {
        id: row
        x: 12
        y: 10
        width: parent.width - 24
        spacing: 12

        Item {
            width: 80
            height: 56
            Bone { boneWidth: 56; boneHeight: 22; radius: 5; anchors.verticalCenter: parent.verticalCenter }
        }
        Bone { boneWidth: 56; boneHeight: 56; radius: 28 }
        Bone { boneWidth: 160; boneHeight: 18; radius: 5; anchors.verticalCenter: parent.verticalCenter }
        Item { width: Math.max(12, row.width - 80 - 56 - 160 - 72 - 4 * 12); height: 1 }
        Bone { boneWidth: 72; boneHeight: 22; radius: 5; anchors.verticalCenter: parent.verticalCenter }
    }
}
