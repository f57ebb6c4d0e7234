import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Progress

// The progress page alone in a window of the main window's size.
ApplicationWindow {
    id: window

    property ProgressModel model

    width: 1110
    height: 840
    visible: true
    title: "Progress preview"
    color: ColorTokens.windowBackground
    palette.window: ColorTokens.windowBackground
    palette.windowText: ColorTokens.label
    palette.base: ColorTokens.cardFill
    palette.text: ColorTokens.label
    palette.button: ColorTokens.cardFill
    palette.buttonText: ColorTokens.label
    palette.toolTipBase: ColorTokens.cardFill
    palette.toolTipText: ColorTokens.label

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        WindowBackdrop { anchors.fill: parent }
        ProgressPage {
            anchors.fill: parent
            model: window.model
        }
    }
}
