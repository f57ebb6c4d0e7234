import QtQuick
import QtQuick.Layouts
import Keystrel.Shell

// A row of equal buttons at the foot of the sidebar, one per configured community page.
RowLayout {
    id: root

    // Maps with name, asset and url.
    property var links: []

    signal openLink(url link)

    spacing: 4
    visible: links.length > 0

    Repeater {
        model: root.links

        SidebarSocialButton {
            required property var modelData
            Layout.fillWidth: true
            name: modelData.name
            asset: modelData.asset
            onClicked: root.openLink(modelData.url)
        }
    }
}
