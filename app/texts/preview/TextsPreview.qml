import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Texts

// The My Texts page alone in a window, with a line that names the screen the page asks for and the last
// failure the model reported.
ApplicationWindow {
    id: window

    property CustomTextsModel model
    property string screen: "customTexts"
    property string failure: ""

    title: "My Texts"
    width: 1100
    height: 760
    visible: true
    color: ColorTokens.windowBackground
    palette.window: ColorTokens.windowBackground
    palette.windowText: ColorTokens.label
    palette.base: ColorTokens.cardFill
    palette.text: ColorTokens.label
    palette.button: ColorTokens.cardFill
    palette.buttonText: ColorTokens.label
    palette.highlight: ColorTokens.accent
    palette.highlightedText: "white"
    palette.toolTipBase: ColorTokens.cardFill
    palette.toolTipText: ColorTokens.label

    Connections {
        target: window.model
        function onActionFailed(title, message) { window.failure = title + " " + message }
    }

    Shortcut {
        sequence: "Ctrl+T"
        onActivated: window.model.newDraft()
    }

    WindowBackdrop {
        anchors.fill: parent
    }

    CustomTextsView {
        anchors.fill: parent
        anchors.bottomMargin: statusLine.height
        model: window.model
    }

    RoleText {
        id: statusLine
        anchors.bottom: parent.bottom
        width: parent.width
        padding: 6
        role: "caption"
        text: "Screen: " + window.screen + (window.failure !== "" ? " · " + window.failure : "")
    }
}
