import QtQuick
import Keystrel.UI
import Keystrel.Practice

// The practice page alone, at the main window's size.
Window {
    id: window

    required property PracticeModel practice

    width: 1300
    height: 840
    visible: true
    color: ColorTokens.windowBackground
    title: page.windowTitle

    PracticeView {
        id: page
        anchors.fill: parent
        model: window.practice
    }
}
