import QtQuick
import Keystrel.UI

// The row that picks how long random practice texts are; disabled, still showing its value, where the
// length does not apply (an album step, an album text or the user's own text).
FormRow {
    id: root

    property string length
    property bool isAvailable: true

    signal picked(string length)

    enabled: isAvailable
    // A disabled row dims, but the note says why; the note itself stays readable.
    opacity: 1
    controlWidth: picker.implicitWidth

    label: SettingLabel {
        title: qsTr("Text length")
        hint: qsTr("Picks how long your practice texts are. Short texts are good for quick drills and warm-ups; longer ones build the stamina and rhythm you need for real typing. Random gives you a mix.")
        note: root.isAvailable ? "" : qsTr("Applies to practice texts only, not to albums or your own texts.")
    }

    MenuPicker {
        id: picker
        objectName: "textLengthPicker"
        accessibleName: qsTr("Text length")
        value: root.length
        options: [
            { title: qsTr("Random"), value: "random" },
            { title: qsTr("Very short"), value: "veryShort" },
            { title: qsTr("Short"), value: "short" },
            { title: qsTr("Medium"), value: "medium" },
            { title: qsTr("Long"), value: "long" },
            { title: qsTr("Very long"), value: "veryLong" }
        ]
        onPicked: value => root.picked(value)
    }
}
