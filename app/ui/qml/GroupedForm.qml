import QtQuick
import Keystrel.UI

// A settings form in the grouped style: sections stacked with room between them, as tall as its content
// (it never scrolls itself, so a popover grows to fit it).
Column {
    id: root

    default property alias sections: root.data

    padding: 20
    spacing: 18
}
