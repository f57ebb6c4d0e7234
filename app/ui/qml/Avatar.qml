import QtQuick
import Keystrel.UI

// The round picture of a person: the profile picture when it can be loaded, else a disc with initials.
Item {
    id: root

    property string name
    // Empty when the person has no picture.
    property url imageURL
    property real size: 28
    readonly property string initials: UiKit.initials(name)
    readonly property bool showsPicture: picture.hasPicture

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(ColorTokens.accent, 1.25) }
            GradientStop { position: 1; color: ColorTokens.accent }
        }

        Text {
            objectName: "initials"
            anchors.centerIn: parent
            text: root.initials
            font: TextStyles.roundedFont(root.size * 0.4)
            color: "white"
            textFormat: Text.PlainText
        }
    }

    AvatarPicture {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        imageURL: root.imageURL
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: ColorTokens.cardStroke
    }
}
