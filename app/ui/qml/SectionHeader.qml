import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// The heading row of a section: a title, an optional subtitle and trailing content at the far edge.
RowLayout {
    id: root

    property string title
    // Empty draws no subtitle.
    property string subtitle
    default property alias trailing: trailingHolder.data

    spacing: 8

    ColumnLayout {
        spacing: 2
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true

        RoleText {
            role: "subtitle"
            text: root.title
            // At the leading edge in either direction of the interface, whatever the text's own direction.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
        }
        RoleText {
            objectName: "subtitle"
            role: "caption"
            text: root.subtitle
            visible: root.subtitle !== ""
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    Item {
        id: trailingHolder
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        Layout.alignment: Qt.AlignTop | Qt.AlignRight
    }
}
