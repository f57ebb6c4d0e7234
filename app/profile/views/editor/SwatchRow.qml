import QtQuick
import Keystrel.UI
import Keystrel.Profile

// A wrapping row of colour chips with at most one chosen; choosing one tells `pick` its id.
Flow {
    id: row

    // The chosen id; empty chooses none.
    property string selected
    // colorPreset values in order.
    property var presets: []

    signal pick(string id)

    spacing: 2

    Repeater {
        model: row.presets

        SwatchChip {
            required property colorPreset modelData
            objectName: "swatch_" + modelData.id
            name: modelData.name
            colors: modelData.colors
            // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
            // qmllint disable unqualified
            isSelected: row.selected !== "" && row.selected === modelData.id
            onClicked: row.pick(modelData.id)
            // qmllint enable unqualified
        }
    }
}
