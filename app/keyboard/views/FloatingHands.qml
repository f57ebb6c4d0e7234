import QtQuick
import Keystrel.Keyboard

// The two floating hands over the practice area, resting at its left and right edges.
Item {
    id: root

    required property KeyboardGuideModel model
    property real leftHandX: 0
    property real leftHandY: 0
    property real rightHandX: 0
    property real rightHandY: 0
    property real handScale: 1
    property bool reduceMotion: false

    // side is "left" or "right"; the offsets are in points, y growing downwards.
    signal handMoved(string side, real x, real y)
    signal scaleRequested(real scale)

    implicitHeight: Math.max(left.height, right.height)
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Accessible.ignored: true

    FloatingHand {
        id: left
        anchors.left: parent.left
        anchors.top: parent.top
        model: root.model
        isLeft: true
        digits: root.model.leftLitDigits
        offsetX: root.leftHandX
        offsetY: root.leftHandY
        handScale: root.handScale
        reduceMotion: root.reduceMotion
        onMoved: (x, y) => root.handMoved("left", x, y)
        onScaleRequested: scale => root.scaleRequested(scale)
    }

    FloatingHand {
        id: right
        anchors.right: parent.right
        model: root.model
        anchors.top: parent.top
        digits: root.model.rightLitDigits
        offsetX: root.rightHandX
        offsetY: root.rightHandY
        handScale: root.handScale
        reduceMotion: root.reduceMotion
        onMoved: (x, y) => root.handMoved("right", x, y)
        onScaleRequested: scale => root.scaleRequested(scale)
    }
}
