import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Shell

// One shortcut of the help window: its title, and its keys as key caps at the trailing edge.
RowLayout {
    id: root

    property string title
    property string keys

    spacing: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: title + ", " + keys

    RoleText {
        role: "body"
        text: root.title
        Layout.fillWidth: true
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    KeyCaps {
        symbol: root.keys
        Accessible.ignored: true
    }
}
