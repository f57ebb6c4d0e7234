import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// One filter of the bar: its upper-case label above the segmented picker (inline), or 64 points wide to
// the left of it (stacked).
Item {
    id: root

    property string label
    property var options: []
    property string value
    property bool inline: true

    signal chosen(string value)

    implicitWidth: inline ? Math.max(caption.implicitWidth, picker.implicitWidth)
                          : 64 + 12 + picker.implicitWidth
    implicitHeight: inline ? caption.implicitHeight + 6 + picker.implicitHeight
                           : Math.max(caption.implicitHeight, picker.implicitHeight)

    RoleText {
        id: caption
        role: "eyebrow"
        text: root.label
        width: root.inline ? implicitWidth : 64
        y: root.inline ? 0 : (root.height - height) / 2
        elide: Text.ElideRight
    }

    SegmentedControl {
        id: picker
        objectName: "picker"
        x: root.inline ? 0 : (root.LayoutMirroring.enabled ? root.width - 76 - width : 76)
        y: root.inline ? caption.height + 6 : (root.height - height) / 2
        accessibleLabel: root.label
        options: root.options
        value: root.value
        onActivated: chosen => root.chosen(chosen)
    }
}
