import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Shell

// One community page: its brand mark in a cell that lights up under the pointer.
T.AbstractButton {
    id: root

    property string name
    property string asset

    implicitHeight: 28
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    FocusRing { radius: 6 }
    ToolTip.visible: hovered
    ToolTip.text: name
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: name

    background: Rectangle {
        radius: 6
        color: root.hovered ? Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.08)
                            : "transparent"
    }
    contentItem: Item {
        SymbolImage {
            anchors.centerIn: parent
            width: 17
            height: 17
            name: root.asset
            color: ColorTokens.secondaryLabel
            Accessible.ignored: true
        }
    }
}
