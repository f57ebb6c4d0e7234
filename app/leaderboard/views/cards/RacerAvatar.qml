import QtQuick
import Keystrel.UI
import Keystrel.Leaderboard

// A racer's round picture inside the ring of the avatar they wear, or the tyre of their speed level; with
// no ring picture, the picture alone. The picture takes the inner two thirds. Never announced.
Item {
    id: root

    property string name
    // Empty when the racer has no picture.
    property url pictureURL
    // Empty when the racer wears no avatar.
    property string avatarID
    property int wpm: 0
    property real size: 56

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Avatar {
        objectName: "picture"
        anchors.centerIn: parent
        size: root.size * 2 / 3
        name: root.name
        imageURL: root.pictureURL
    }

    Image {
        objectName: "ring"
        anchors.fill: parent
        source: RacerRings.ring(root.avatarID, root.wpm, root.size)
        visible: status !== Image.Null
        fillMode: Image.Stretch
        sourceSize.width: Math.round(root.size * 2)
        sourceSize.height: Math.round(root.size * 2)
        smooth: true
        mipmap: true
    }
}
