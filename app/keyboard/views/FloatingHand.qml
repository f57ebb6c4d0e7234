import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Keystrel.Keyboard
import Keystrel.UI

// One large hand that lights its acting digits; drag it to move it, scroll or pinch to resize both hands.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: hand

    required property KeyboardGuideModel model
    property bool isLeft: false
    property var digits: []
    property real offsetX: 0
    property real offsetY: 0
    property real handScale: 1

    signal moved(real x, real y)
    signal scaleRequested(real scale)

    property bool dragging: false
    property real draggedX: 0
    property real draggedY: 0
    property point lastPoint

    width: 260 * handScale
    height: 230 * handScale
    transform: Translate {
        x: hand.dragging ? hand.draggedX : hand.offsetX
        y: hand.dragging ? hand.draggedY : hand.offsetY
    }

    // Each part places itself upright over its own bounds in the hand, so that a lit digit's pulse
    // repaints only the digit.
    Repeater {
        model: ["thumb", "index", "middle", "ring", "pinky", "palm"]

        Item {
            id: partLayer
            required property string modelData
            anchors.fill: parent

            HandPartItem {
                part: partLayer.modelData
                isLeft: hand.isLeft // qmllint disable unqualified
                handScale: hand.handScale // qmllint disable unqualified
                fillColor: Qt.rgba(KeyboardPalette.handNeutral.r, KeyboardPalette.handNeutral.g, KeyboardPalette.handNeutral.b, 0.1)
                strokeColor: Qt.rgba(KeyboardPalette.handNeutral.r, KeyboardPalette.handNeutral.g, KeyboardPalette.handNeutral.b, 0.45)
                strokeWidth: 1.5
            }
            // Made only while lit, so that resting digits run no pulse.
            Loader {
                active: hand.digits.indexOf(partLayer.modelData) >= 0 // qmllint disable unqualified
                sourceComponent: HandPartItem {
                    id: litPart
                    objectName: "litDigit"
                    readonly property bool moving: pulse.pulsing
                    part: partLayer.modelData // qmllint disable unqualified
                    isLeft: hand.isLeft // qmllint disable unqualified
                    handScale: hand.handScale // qmllint disable unqualified
                    fillColor: KeyboardPalette.accent
                    opacity: pulse.value

                    // A few pulses, as the lit keys'.
                    SteppedPulse {
                        id: pulse
                        lowOpacity: 0.5
                        halfPeriod: 0.3
                        cycles: 4
                        running: litPart.Window.window !== null && !Appearance.motionReduced
                    }
                }
            }
        }
    }

    MouseArea {
        id: interaction
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: hand.dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        ToolTip.visible: containsMouse && !pressed
        ToolTip.delay: 800
        ToolTip.text: qsTr("Drag to move, scroll or pinch to resize")

        onPressed: mouse => {
            hand.lastPoint = mapToGlobal(mouse.x, mouse.y)
            hand.draggedX = hand.offsetX
            hand.draggedY = hand.offsetY
        }
        onPositionChanged: mouse => {
            if (!pressed)
                return
            const point = mapToGlobal(mouse.x, mouse.y)
            hand.draggedX += point.x - hand.lastPoint.x
            hand.draggedY += point.y - hand.lastPoint.y
            hand.lastPoint = point
            hand.dragging = true
        }
        onReleased: {
            if (hand.dragging)
                hand.moved(hand.draggedX, hand.draggedY)
            hand.dragging = false
        }
        onWheel: wheel => {
            const precise = wheel.pixelDelta.y !== 0
            const dy = precise ? wheel.pixelDelta.y : wheel.angleDelta.y
            if (dy !== 0)
                hand.scaleRequested(hand.model.clampedHandScale(
                                        hand.handScale * hand.model.scrollScaleFactor(dy, precise)))
        }
    }

    PinchHandler {
        target: null
        property real lastScale: 1
        onActiveChanged: lastScale = 1
        onActiveScaleChanged: {
            const magnification = activeScale / lastScale - 1
            lastScale = activeScale
            hand.scaleRequested(hand.model.clampedHandScale(
                                    hand.handScale * hand.model.pinchScaleFactor(magnification)))
        }
    }
}
