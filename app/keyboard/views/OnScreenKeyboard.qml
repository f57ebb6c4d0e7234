import QtQuick
import QtQuick.Window
import Keystrel.Keyboard
import Keystrel.UI

// The drawn keyboard below the practice text: a display only, it takes no clicks.
Item {
    id: root

    required property KeyboardGuideModel model
    property real sizePercent: 100
    property bool showsFingers: false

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
            objectName: "keyCaps"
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
                objectName: "litKey"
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
                Rectangle {
                    id: fill
                    objectName: "pulse"
                    readonly property bool pulsing: keyPulse.running
                    anchors.fill: parent
                    radius: 6
                    color: KeyboardPalette.accent
                    opacity: keyPulse.value

                    SteppedPulse {
                        id: keyPulse
                        lowOpacity: 0.5
                        halfPeriod: 0.3
                        running: fill.Window.window !== null && !Appearance.motionReduced
                    }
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
            objectName: "fingers"
            width: parent.width
            height: parent.height * 1.25
            visible: root.showsFingers
            model: root.showsFingers ? root.model : null
            neutralColor: KeyboardPalette.handNeutral
            accentColor: KeyboardPalette.accent
            errorColor: KeyboardPalette.typedWrong
            reduceMotion: Appearance.motionReduced
        }
    }
}
