import QtQuick
import Keystrel.UI
import Keystrel.Results

// Shown while the run's analysis is still being worked out.
Row {
    spacing: 8

    SymbolImage {
        name: "wand.and.stars"
        color: ColorTokens.secondaryLabel
        width: 15
        height: 15
        anchors.verticalCenter: parent.verticalCenter
    }
    RoleText {
        role: "caption"
        text: qsTr("Analyzing your session...")
        anchors.verticalCenter: parent.verticalCenter
    }
}
