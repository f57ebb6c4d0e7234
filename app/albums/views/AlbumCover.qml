import QtQuick
import Keystrel.UI
import Keystrel.Albums

// The square, rounded cover of an album: a placeholder until the picture is there, which then fades in.
Item {
    id: root

    property url url
    property real size: 64
    property real radius: 10

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        id: placeholder
        objectName: "placeholder"
        anchors.fill: parent
        radius: root.radius
        visible: !bitmap.hasImage || bitmap.opacity < 1
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.35) }
            GradientStop { position: 1; color: Qt.rgba(ColorTokens.accent.r * 0.7, ColorTokens.accent.g * 0.7, ColorTokens.accent.b, 0.35) }
        }

        SymbolImage {
            anchors.centerIn: parent
            width: root.size * 0.3
            height: width
            name: "square.stack.fill"
            color: Qt.rgba(1, 1, 1, 0.85)
        }
    }

    CoverBitmap {
        id: bitmap
        objectName: "bitmap"
        anchors.fill: parent
        url: root.url
        radius: root.radius
        borderColor: ColorTokens.cardStroke
        visible: hasImage
        onRevealed: {
            if (Appearance.motionReduced)
                return
            opacity = 0
            fadeIn.restart()
        }

        NumberAnimation {
            id: fadeIn
            target: bitmap
            property: "opacity"
            to: 1
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    // The placeholder's edge; the picture draws its own.
    Rectangle {
        anchors.fill: parent
        visible: placeholder.visible
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: ColorTokens.cardStroke
    }
}
