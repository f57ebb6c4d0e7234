import QtQuick
import Keystrel.UI

// Grows its parent slightly while the pointer is over it; `maxGrowth` limits how far each edge moves.
Item {
    id: root

    // Points each edge may move outward; negative for none (the fixed factor alone).
    property real maxGrowth: -1
    readonly property Item target: parent
    readonly property bool isHovered: hover.hovered
    readonly property real longestSide: target && maxGrowth >= 0 ? Math.max(target.width, target.height) : 0
    readonly property bool active: isHovered && target !== null && target.enabled && !Appearance.motionReduced
    property real currentScale: UiKit.hoverScale(active, maxGrowth, longestSide)

    anchors.fill: parent

    Behavior on currentScale {
        NumberAnimation { duration: 140; easing.type: Easing.OutQuad }
    }

    HoverHandler {
        id: hover
    }

    Binding {
        target: root.target
        property: "scale"
        value: root.currentScale
        when: root.target !== null
    }
}
