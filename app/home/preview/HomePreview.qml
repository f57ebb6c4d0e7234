import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Notices
import Keystrel.Home

// The home page alone in a window of the main window's content size.
ApplicationWindow {
    id: window

    property HomeModel model
    property NoticesModel notices

    width: 1110
    height: 840
    visible: true
    title: "Home preview"
    color: ColorTokens.windowBackground
    palette.window: ColorTokens.windowBackground
    palette.windowText: ColorTokens.label
    palette.base: ColorTokens.cardFill
    palette.text: ColorTokens.label
    palette.button: ColorTokens.cardFill
    palette.buttonText: ColorTokens.label
    palette.toolTipBase: ColorTokens.cardFill
    palette.toolTipText: ColorTokens.label

    WindowBackdrop {
        anchors.fill: parent
    }

    HomeView {
        anchors.fill: parent
        model: window.model
        notices: window.notices
        isBetaBuild: true
        onOpenLink: link => console.info("Would open", link)
    }
}
