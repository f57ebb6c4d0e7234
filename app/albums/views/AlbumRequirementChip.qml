import QtQuick
import Keystrel.UI
import Keystrel.Albums

// One pass condition of an album step as a capsule: met (green, a checkmark), not met (orange) or only
// informative (secondary).
Rectangle {
    id: root

    property string systemImage
    property string text
    // true, false, or undefined when the condition is only informative.
    property var isMet: undefined

    readonly property color tint: isMet === true ? AlbumTints.green
                                : isMet === false ? AlbumTints.orange : ColorTokens.secondaryLabel

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.14)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        SymbolImage {
            name: root.isMet === true ? "checkmark.circle.fill" : root.systemImage
            color: root.tint
            width: 13
            height: 13
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: root.text
            font: TextStyles.calloutMonospaced()
            color: root.tint
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
