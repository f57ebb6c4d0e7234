import QtQuick
import Keystrel.UI
import Keystrel.Practice

// The practice page alone, at the main window's size, given the views of the features that build on it as
// the main window gives them.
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
        albumCover: "qrc:/qt/qml/Keystrel/Albums/AlbumCover.qml"
        racesList: "qrc:/qt/qml/Keystrel/Progress/RacesList.qml"
    }
}
