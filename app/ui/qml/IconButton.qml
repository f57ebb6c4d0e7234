import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI

// A small glyph action without a visible caption; `title` is its accessible name and tooltip.
T.AbstractButton {
    id: control

    property string title
    property string systemImage
    // The glyph's colour; undefined draws it in the secondary colour.
    property var tint: undefined
    property real glyphSize: 14

    implicitWidth: glyphSize + 4
    implicitHeight: glyphSize + 4
    focusPolicy: Qt.TabFocus
    opacity: enabled ? (down ? 0.6 : 1) : 0.45

    Accessible.role: Accessible.Button
    Accessible.name: title

    ToolTip.visible: hovered && title !== ""
    ToolTip.text: title
    ToolTip.delay: 600

    FocusRing { outset: 3; radius: 5 }

    // The whole rectangle takes clicks, also where the glyph is transparent.
    contentItem: SymbolImage {
        name: control.systemImage
        color: control.tint !== undefined ? control.tint : ColorTokens.secondaryLabel
        implicitWidth: control.glyphSize
        implicitHeight: control.glyphSize
    }

    background: Item {}
}
