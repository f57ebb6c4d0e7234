import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Progress

// The previous and next buttons of a card header. The chevrons point the way the reading goes, so they
// swap in right-to-left layouts.
Row {
    id: root

    property string previousHelp
    property string nextHelp
    property bool canGoBack: false
    property bool canGoForward: false

    signal back()
    signal forward()

    readonly property bool mirrored: LayoutMirroring.enabled

    spacing: 4

    component PageButton: KitButton {
        id: button
        property string symbol
        property string help

        implicitWidth: 28
        implicitHeight: 24
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        background.implicitHeight: 24
        contentItem: Item {
            SymbolImage {
                anchors.centerIn: parent
                width: 12
                height: 12
                name: button.symbol
                color: ColorTokens.label
            }
        }

        ToolTip.visible: hovered && help !== ""
        ToolTip.text: help
        ToolTip.delay: 600
        Accessible.name: text
        Accessible.description: help
    }

    PageButton {
        objectName: "previousButton"
        text: qsTr("Previous")
        help: root.previousHelp
        symbol: root.mirrored ? "chevron.forward" : "chevron.backward"
        enabled: root.canGoBack
        onClicked: root.back()
    }

    PageButton {
        objectName: "nextButton"
        text: qsTr("Next")
        help: root.nextHelp
        symbol: root.mirrored ? "chevron.backward" : "chevron.forward"
        enabled: root.canGoForward
        onClicked: root.forward()
    }
}
