import QtQuick
import Keystrel.Keyboard

// The drawn keyboard below the practice text: a display only, it takes no clicks.
Item {
    id: root

    required property KeyboardGuideModel model
    property real sizePercent: 100
    property bool showsFingers: false
    property bool reduceMotion: false

    readonly property real keyboardWidth: width * root.model.widthFraction(sizePercent)

    implicitHeight: keyboardWidth / root.model.aspectRatio()
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Keyboard")
    Accessible.description: root.model.guideDescription

    Binding {
        target: root.model
        property: "drawingWidth"
        value: root.keyboardWidth
    }

    Item {
        id: canvas
        width: root.model.drawingWidth
        height: root.model.drawingHeight
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top

        KeyCapsItem {
            anchors.fill: parent
            model: root.model
            fillColor: KeyboardPalette.cardFill
            strokeColor: KeyboardPalette.cardStroke
            accentColor: KeyboardPalette.accent
            textColor: KeyboardPalette.primaryText
            litTextColor: KeyboardPalette.accentText
        }

        Repeater {
            model: root.model.litKeys

            Item {
                required property var modelData
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: KeyboardPalette.cardFill
                    border.color: KeyboardPalette.cardStroke
                }
                PulsingFill {
                    anchors.fill: parent
                    radius: 6
                    color: KeyboardPalette.accent
                    reduceMotion: root.reduceMotion
                }
                KeyLegendItem {
                    anchors.fill: parent
                    model: root.model
                    keyID: modelData.id
                    color: KeyboardPalette.accentText
                }
            }
        }

        // Taller than the keyboard: the palms reach below its bottom row and are not cut off.
        KeyboardFingersItem {
            width: parent.width
            height: parent.height * 1.25
            visible: root.showsFingers
            model: root.showsFingers ? root.model : null
            neutralColor: KeyboardPalette.handNeutral
            accentColor: KeyboardPalette.accent
            errorColor: KeyboardPalette.typedWrong
            reduceMotion: root.reduceMotion
        }
    }
}
