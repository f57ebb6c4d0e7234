import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Notices

// The service's alerts as a stack of closable bars, each with its call to action.
ColumnLayout {
    id: root

    // The noticeAlert values of the notices model.
    property var alerts: []

    signal dismissed(string id)
    signal openLink(url link)

    spacing: 8
    visible: alerts.length > 0

    Repeater {
        model: root.alerts

        // The lint of Qt 6.4 sees no id outside a delegate's component; the engine resolves them all the same.
        Banner {
            id: bar
            required property noticeAlert modelData

            Layout.fillWidth: true
            severity: modelData.severity
            title: modelData.text
            closable: true
            onClose: root.dismissed(modelData.id) // qmllint disable unqualified

            StandardButtonStyle {
                visible: bar.modelData.linkTitle !== ""
                text: bar.modelData.linkTitle
                ToolTip.visible: hovered
                ToolTip.text: String(bar.modelData.linkURL)
                onClicked: root.openLink(bar.modelData.linkURL) // qmllint disable unqualified
            }
        }
    }
}
