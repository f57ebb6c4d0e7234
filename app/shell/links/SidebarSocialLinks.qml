import QtQuick
import QtQuick.Layouts
import Keystrel.Shell

// A row of equal buttons at the foot of the sidebar, one per configured community page.
RowLayout {
    id: root

    // Each a socialLink.
    property var links: []

    signal openLink(url link)

    spacing: 4
    visible: links.length > 0

    Repeater {
        model: root.links

        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        SidebarSocialButton {
            required property socialLink modelData
            Layout.fillWidth: true
            name: modelData.name
            asset: modelData.asset
            onClicked: root.openLink(modelData.url)
        }
        // qmllint enable unqualified
    }
}
