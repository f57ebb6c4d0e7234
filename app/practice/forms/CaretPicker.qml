import QtQuick
import Keystrel.UI

// The shape of the practice text's caret, as segments; each segment is named by its title.
FormRow {
    id: root

    property string caret

    signal picked(string caret)

    title: qsTr("Cursor")
    controlWidth: segments.implicitWidth

    SegmentedControl {
        id: segments
        objectName: "caretPicker"
        accessibleLabel: qsTr("Cursor")
        value: root.caret
        options: [
            { title: qsTr("Line"), value: "line" },
            { title: qsTr("Block"), value: "block" },
            { title: qsTr("Underline"), value: "underline" }
        ]
        onActivated: value => root.picked(value)
    }
}
