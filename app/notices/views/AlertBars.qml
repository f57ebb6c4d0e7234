import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Notices

// The service's alerts as a stack of closable bars, each with its call to action.
ColumnLayout {
    id: root

    // Maps with id, text, severity, linkTitle and linkURL.
    property var alerts: []

    signal dismissed(string id)
    signal openLink(url link)

    spacing: 8
    visible: alerts.length > 0

    Repeater {
        model: root.alerts

        Banner {
            required property var modelData

            Layout.fillWidth: true
            severity: modelData.severity
            title: modelData.text
            closable: true
            onClose: root.dismissed(modelData.id)

            StandardButtonStyle {
                visible: modelData.linkTitle !== ""
                text: modelData.linkTitle
                ToolTip.visible: hovered
                ToolTip.text: modelData.linkURL.toString()
                onClicked: root.openLink(modelData.linkURL)
            }
        }
    }
}
