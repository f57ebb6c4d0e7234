import QtQuick
import Keystrel.UI
import Keystrel.Practice

// The shape of the practice text's caret, as segments; each segment is named by its title. The caret is a
// CaretStyle.
FormRow {
    id: root

    property int caret: CaretStyle.Line

    signal picked(int caret)

    title: qsTr("Cursor")
    controlWidth: segments.implicitWidth

    SegmentedControl {
        id: segments
        objectName: "caretPicker"
        accessibleLabel: qsTr("Cursor")
        value: root.caret
        options: [
            { title: qsTr("Line"), value: CaretStyle.Line },
            { title: qsTr("Block"), value: CaretStyle.Block },
            { title: qsTr("Underline"), value: CaretStyle.Underline }
        ]
        onActivated: value => root.picked(value)
    }
}
