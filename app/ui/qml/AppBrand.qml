import QtQuick
import Keystrel.UI

// The brand mark of the main window's toolbar: the emblem and the product name.
Row {
    spacing: 6
    leftPadding: 12
    rightPadding: 8

    Accessible.role: Accessible.StaticText
    Accessible.name: "Keystrel"

    AppEmblem {
        size: 22
        anchors.verticalCenter: parent.verticalCenter
    }

    RoleText {
        role: "bodyStrong"
        text: "Keystrel"
        anchors.verticalCenter: parent.verticalCenter
        Accessible.ignored: true
    }
}
