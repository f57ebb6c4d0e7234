import QtQuick
import Keystrel.UI

// A capsule track `height` points high, filled from its leading edge over `value` (0…1) of its width.
// Any progress at all shows at least as a full circle.
Item {
    id: root

    property real value: 0
    property color fill: ColorTokens.accent

    implicitHeight: 6

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: ColorTokens.cardStroke
    }

    Rectangle {
        objectName: "fill"
        readonly property real length: UiKit.capsuleFillWidth(root.value, root.width, root.height)
        x: root.LayoutMirroring.enabled ? root.width - length : 0
        width: length
        height: root.height
        radius: height / 2
        color: root.fill
        visible: length > 0
    }
}
