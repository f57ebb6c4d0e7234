import QtQuick
import QtQuick.Controls

// The whole of a text shown cut with an ellipsis, as the tooltip of the cut text while the pointer rests on
// it; none while the whole text shows. Lies over its parent, the text, and only watches the pointer: clicks
// still reach what lies below. Plain text, as every tooltip.
Item {
    id: root

    // The whole text.
    property string text
    // Whether the text is shown cut.
    property bool elided: false

    anchors.fill: parent

    HoverHandler {
        id: hover
        enabled: root.elided
    }

    ToolTip.visible: elided && hover.hovered
    ToolTip.text: text
    ToolTip.delay: 600
}
