import QtQuick
import QtQuick.Window
import Keystrel.UI
import Keystrel.Shell

// A square album cover with rounded corners and a thin border: a tinted placeholder with the stack symbol,
// and over it the cover picture from the cover cache, which fades in once it is there. Never announced.
Item {
    id: root

    // Empty draws the placeholder alone.
    property url url
    property real size: 78
    property real radius: 13

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        opacity: 0.35
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(ColorTokens.accent, 1.3) }
            GradientStop { position: 1; color: ColorTokens.accent }
        }
    }

    SymbolImage {
        anchors.centerIn: parent
        width: root.size * 0.3
        height: width
        name: "square.stack.fill"
        color: Qt.rgba(1, 1, 1, 0.85)
    }

    ServicePicture {
        objectName: "picture"
        anchors.fill: parent
        radius: root.radius
        pixels: Math.ceil(root.size * Screen.devicePixelRatio)
        source: root.url
        opacity: hasPicture ? 1 : 0
        Behavior on opacity {
            enabled: !Appearance.motionReduced
            NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: ColorTokens.cardStroke
    }
}
