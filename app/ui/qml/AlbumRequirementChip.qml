import QtQuick
import Keystrel.UI

// One pass condition of an album step as a capsule: green when met, orange when not, grey when the step
// has no such condition.
Rectangle {
    id: root

    property string systemImage
    property string text
    // true, false, or undefined for no condition.
    property var isMet: undefined
    readonly property color tint: isMet === true ? ColorTokens.success
                                : isMet === false ? ColorTokens.warning : ColorTokens.secondaryLabel

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.14)

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        SymbolImage {
            name: root.systemImage
            color: root.tint
            width: 13
            height: 13
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "chipText"
            text: root.text
            font: {
                const callout = TextStyles.monospacedDigitFont("caption")
                callout.weight = Font.DemiBold
                return callout
            }
            color: root.tint
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
