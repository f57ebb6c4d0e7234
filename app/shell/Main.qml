import QtQuick
import QtQuick.Window

Window {
    width: 1300
    height: 840
    visible: true
    title: qsTr("Keystrel")

    Text {
        anchors.centerIn: parent
        text: qsTr("Keystrel")
        font.pixelSize: 32
    }
}
