import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// A block of the practice page under a heading.
ColumnLayout {
    id: root

    property string title
    default property alias content: holder.data

    spacing: 8

    RoleText {
        objectName: "sectionTitle"
        role: "bodyStrong"
        text: root.title
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Item {
        id: holder
        Layout.fillWidth: true
        implicitHeight: childrenRect.height
        implicitWidth: childrenRect.width
    }
}
