import QtQuick
import QtQuick.Controls
import Keystrel.Keyboard

// One large hand that lights its acting digits; drag it to move it, scroll or pinch to resize both hands.
Item {
    id: hand

    required property KeyboardGuideModel model
    property bool isLeft: false
    property var digits: []
    property real offsetX: 0
    property real offsetY: 0
    property real handScale: 1
    property bool reduceMotion: false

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

    Item {
        id: drawing
        width: 260
        height: 230
        anchors.centerIn: parent
        transform: [
            Scale { origin.x: 130; origin.y: 115; xScale: hand.isLeft ? -1 : 1 },
            Rotation { origin.x: 130; origin.y: 115; angle: hand.isLeft ? 10 : -10 },
            Scale { origin.x: 130; origin.y: 115; xScale: hand.handScale; yScale: hand.handScale }
        ]

        Repeater {
            model: ["thumb", "index", "middle", "ring", "pinky", "palm"]

            Item {
                id: partLayer
                required property string modelData
                anchors.fill: parent

                HandPartItem {
                    anchors.fill: parent
                    part: partLayer.modelData
                    fillColor: Qt.rgba(KeyboardPalette.handNeutral.r, KeyboardPalette.handNeutral.g, KeyboardPalette.handNeutral.b, 0.1)
                    strokeColor: Qt.rgba(KeyboardPalette.handNeutral.r, KeyboardPalette.handNeutral.g, KeyboardPalette.handNeutral.b, 0.45)
                    strokeWidth: 1.5
                }
                HandPartItem {
                    id: litFill
                    anchors.fill: parent
                    visible: hand.digits.indexOf(partLayer.modelData) >= 0
                    part: partLayer.modelData
                    fillColor: KeyboardPalette.accent

                    SequentialAnimation on opacity {
                        running: litFill.visible && !hand.reduceMotion
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 0.5; duration: 300; easing.type: Easing.InOutQuad }
                        NumberAnimation { from: 0.5; to: 1; duration: 300; easing.type: Easing.InOutQuad }
                        onRunningChanged: if (!running) litFill.opacity = 1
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
