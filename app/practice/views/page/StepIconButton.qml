import QtQuick
import QtQuick.Controls
import Keystrel.UI

// An icon-only step button of the album bar, with its title as its accessible name and a help tooltip
// that shows also while it is disabled.
Item {
    id: root

    property string title
    property string systemImage
    property string help
    property bool active: true

    signal clicked()

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    ToolTip.visible: hover.hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600

    HoverHandler { id: hover }

    StandardButtonStyle {
        id: button
        enabled: root.active
        text: root.title
        leftPadding: 10
        rightPadding: 10
        contentItem: SymbolImage { name: root.systemImage; color: ColorTokens.label; implicitWidth: 14; implicitHeight: 14 }
        Accessible.name: root.title
        onClicked: root.clicked()
    }
}
