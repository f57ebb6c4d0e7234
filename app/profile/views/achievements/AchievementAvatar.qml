import QtQuick
import Keystrel.UI
import Keystrel.Account
import Keystrel.Profile

// The avatar an achievement unlocks, around the wearer's picture when there is a wearer, dimmed until it is
// earned. The cards describe the achievement in words, so this is never announced.
Item {
    id: root

    property string achievementID
    property real size: 96
    property bool isOwned: false
    // The user as a racer; invalid draws the avatar alone.
    property wearer wearer

    readonly property url picture: AvatarCatalogue.achievementPicture(achievementID, size)

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    opacity: isOwned ? 1 : 0.4
    layer.enabled: !isOwned
    Accessible.ignored: true

    Avatar {
        anchors.centerIn: parent
        visible: root.wearer.isValid
        size: root.size * 2 / 3
        name: root.wearer.name
        imageURL: root.wearer.pictureURL
    }

    Image {
        objectName: "avatarPicture"
        anchors.fill: parent
        source: root.picture
        visible: status === Image.Ready
        fillMode: Image.PreserveAspectFit
        sourceSize.width: root.size * 2
        sourceSize.height: root.size * 2
        smooth: true
        mipmap: true
    }

    SymbolImage {
        objectName: "medal"
        anchors.fill: parent
        anchors.margins: root.size * 0.2
        visible: String(root.picture) === ""
        name: "ProfileIcons/medal.fill"
        color: ColorTokens.secondaryLabel
    }
}
