import QtQuick
import QtQuick.Window
import Keystrel
import Keystrel.UI

Window {
    id: practice
    objectName: "practice"
    width: 1300
    height: 840
    visible: true
    title: "Keystrel"
    color: "transparent"

    // The kit's animated views read this together with the desktop's reduce-motion preference.
    Binding {
        target: Appearance
        property: "reducesAppMotion"
        value: !AppSettings.animationsEnabled
    }

    WindowBackdrop {
        anchors.fill: parent
    }

    AppBrand {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 10
    }
}
