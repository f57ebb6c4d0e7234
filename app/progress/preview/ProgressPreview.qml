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
        // Qt.application is the Quick application, which qmllint 6.4 takes for its base without the direction.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft // qmllint disable type
        LayoutMirroring.childrenInherit: true

        WindowBackdrop { anchors.fill: parent }
        ProgressPage {
            anchors.fill: parent
            model: window.model
        }
    }
}
