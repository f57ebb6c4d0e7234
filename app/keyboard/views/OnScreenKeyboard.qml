import QtQuick
import QtQuick.Window
import Keystrel.Keyboard
import Keystrel.UI

// The drawn keyboard below the practice text: a display only, it takes no clicks.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    required property KeyboardGuideModel model
    property real sizePercent: 100
    property bool showsFingers: false
    // What the keyboard stands on, shown between the key caps.
    property color backdropColor: ColorTokens.windowBackground
    // The most the keys and the hands below them may take: a shorter keyboard is drawn narrower.
    property real maximumHeight: Infinity
    // How far the hands reach below the keys.
    readonly property real handsOverhang: showsFingers ? Math.ceil(implicitHeight * root.model.handsReach) - implicitHeight : 0

    // Whole points, at a whole offset: the painted caps and hands then land on whole pixels and are copied,
    // not resampled, whenever a part of them is drawn again.
    readonly property real keyboardWidth: Math.max(0, Math.floor(Math.min(
        width * root.model.widthFraction(sizePercent),
        maximumHeight * root.model.aspectRatio() / (showsFingers ? root.model.handsReach : 1))))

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
        x: Math.round((root.width - width) / 2)
        width: root.model.drawingWidth
        height: Math.ceil(root.model.drawingHeight)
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
            backdropColor: root.backdropColor
        }

        // Without the hands, whose every move repaints them whole, the lit keys repaint the keyboard as one
        // rectangle.
        LitKeysRepaintItem {
            width: parent.width
            height: parent.height
            model: root.showsFingers ? null : root.model
        }

        // The target key and its Shift key: two views that stay and move to the keys to light, so that a
        // keystroke makes and destroys nothing; a newly lit key starts its pulse afresh.
        Repeater {
            model: 2

            LitKeyPlacement {
                id: litKey
                required property int index
                objectName: "litKey"
                model: root.model // qmllint disable unqualified
                slot: index
                onKeyIDChanged: keyPulse.restart()

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: KeyboardPalette.cardFill
                    border.color: KeyboardPalette.cardStroke
                }
                Rectangle {
                    id: fill
                    objectName: "pulse"
                    readonly property bool pulsing: keyPulse.pulsing
                    anchors.fill: parent
                    radius: 6
                    color: KeyboardPalette.accent
                    opacity: keyPulse.value

                    // A few pulses show the key; then it stays lit, and a page that waits draws nothing.
                    SteppedPulse {
                        id: keyPulse
                        lowOpacity: 0.5
                        halfPeriod: 0.3
                        cycles: 4
                        running: litKey.visible && fill.Window.window !== null && !Appearance.motionReduced
                    }
                }
                KeyLegendItem {
                    anchors.fill: parent
                    model: root.model // qmllint disable unqualified
                    keyID: litKey.keyID
                    color: KeyboardPalette.accentText
                }
            }
        }

        // Taller than the keyboard: the palms reach below its bottom row and are not cut off.
        KeyboardFingersItem {
            objectName: "fingers"
            width: parent.width
            // Whole points: the cached picture is then copied pixel for pixel, not scaled.
            height: Math.ceil(parent.height * root.model.handsReach)
            visible: root.showsFingers
            model: root.showsFingers ? root.model : null
            neutralColor: KeyboardPalette.handNeutral
            accentColor: KeyboardPalette.accent
            errorColor: KeyboardPalette.typedWrong
            reduceMotion: Appearance.motionReduced
        }
    }
}
