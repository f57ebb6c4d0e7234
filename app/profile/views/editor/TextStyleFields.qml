import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Profile

// The fields of one text of the card, the name or the speed: font family, weight, style, letter case (the
// name only) and a solid colour or a gradient. Every change goes straight into the editor's draft.
// A form field in a row takes the width of its control.
ColumnLayout {
    id: fields

    property CardStyleDraft draft
    // "name" or "speed".
    property string text: "name"
    property bool showsCase: true

    readonly property cardTextDraft style: text === "speed" ? draft.speed : draft.name

    function set(field, value) {
        draft.setTextField(text, field, value)
    }

    spacing: 16

    RowLayout {
        spacing: 24
        Layout.alignment: Qt.AlignTop

        FormField {
            Layout.preferredWidth: fontFamilyPicker.implicitWidth
            label: qsTr("Font Family")
            Layout.alignment: Qt.AlignTop
            MenuPicker {
                id: fontFamilyPicker
                objectName: "fontFamily"
                accessibleName: qsTr("Font Family")
                options: { fields.style; return fields.draft.fontOptions(fields.text) }
                value: fields.style.fontID
                onPicked: value => fields.set("fontID", value)
            }
        }
        FormField {
            Layout.preferredWidth: fontWeightPicker.implicitWidth
            label: qsTr("Font Weight")
            Layout.alignment: Qt.AlignTop
            MenuPicker {
                id: fontWeightPicker
                objectName: "fontWeight"
                accessibleName: qsTr("Font Weight")
                options: [{ title: qsTr("Light"), value: "light" }, { title: qsTr("Regular"), value: "regular" },
                          { title: qsTr("SemiBold"), value: "semiBold" }, { title: qsTr("Bold"), value: "bold" },
                          { title: qsTr("Black"), value: "black" }]
                value: fields.style.weight
                onPicked: value => fields.set("weight", value)
            }
        }
        Item { Layout.fillWidth: true }
    }

    RowLayout {
        spacing: 24

        FormField {
            Layout.preferredWidth: fontStylePicker.implicitWidth
            label: qsTr("Font Style")
            Layout.alignment: Qt.AlignTop
            SegmentedControl {
                id: fontStylePicker
                accessibleLabel: qsTr("Font Style")
                options: [{ title: qsTr("Normal"), value: "normal" }, { title: qsTr("Italic"), value: "italic" },
                          { title: qsTr("Small Caps"), value: "smallCaps" }]
                value: fields.style.style
                onActivated: value => fields.set("style", value)
            }
        }
        FormField {
            Layout.preferredWidth: casePicker.implicitWidth
            objectName: "textTransform"
            visible: fields.showsCase
            label: qsTr("Text Transform")
            Layout.alignment: Qt.AlignTop
            SegmentedControl {
                id: casePicker
                accessibleLabel: qsTr("Text Transform")
                // The two case names read as written in every language.
                options: [{ title: qsTr("Default"), value: "default" }, { title: "UPPERCASE", value: "upper" },
                          { title: "lowercase", value: "lower" }]
                value: fields.style.textCase
                onActivated: value => fields.set("textCase", value)
            }
        }
        Item { Layout.fillWidth: true }
    }

    FormField {
        label: qsTr("Text Color")
        Layout.fillWidth: true

        ColumnLayout {
            width: parent ? parent.width : implicitWidth
            spacing: 8

            SegmentedControl {
                accessibleLabel: qsTr("Color")
                options: [{ title: qsTr("Solid"), value: "solid" }, { title: qsTr("Gradient"), value: "gradient" }]
                value: fields.style.colorMode
                onActivated: value => fields.set("colorMode", value)
            }
            SwatchRow {
                objectName: "textColors"
                Layout.fillWidth: true
                readonly property bool gradient: fields.style.colorMode === "gradient"
                presets: gradient ? fields.draft.gradientPresets() : fields.draft.solidColorPresets()
                // No gradient chosen yet shows the first one, which the card draws then.
                selected: gradient ? (fields.style.gradientID || "gold") : fields.style.solidColorID
                onPick: id => fields.set(gradient ? "gradientID" : "solidColorID", id)
            }
        }
    }
}
