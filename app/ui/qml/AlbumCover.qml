import QtQuick
import Keystrel.UI

// An album's cover picture in a rounded square, read through the cover cache; a tinted square with a
// symbol stands in while there is none.
Item {
    id: root

    // Empty for an album without a cover.
    property url url
    property real size: 52
    property real radius: 10

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: ColorTokens.cardFillSecondary
        visible: !picture.hasPicture

        SymbolImage {
            anchors.centerIn: parent
            width: root.size * 0.4
            height: width
            name: "square.stack"
            color: ColorTokens.secondaryLabel
        }
    }

    AvatarPicture {
        id: picture
        objectName: "coverPicture"
        anchors.fill: parent
        imageURL: root.url
        cornerRadius: root.radius
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: ColorTokens.cardStroke
    }
}
