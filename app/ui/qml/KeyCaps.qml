import QtQuick
import Keystrel.UI

// A key or key combination drawn as a row of key caps: one per key name of "Ctrl+Shift+M", else one per
// character. A combination reads from left to right in every language.
Row {
    id: root

    property string symbol

    spacing: 2
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.StaticText
    Accessible.name: symbol

    Repeater {
        model: UiKit.keyCapLabels(root.symbol)

        Rectangle {
            required property string modelData
            // At least 22 × 22 with the character centred, then 2 points at each side.
            implicitWidth: Math.max(22, glyph.implicitWidth) + 4
            implicitHeight: Math.max(22, glyph.implicitHeight)
            width: implicitWidth
            height: implicitHeight
            radius: 6
            color: ColorTokens.cardFillSecondary
            border.width: 1
            border.color: ColorTokens.cardStroke
            Accessible.ignored: true

            Text {
                id: glyph
                anchors.centerIn: parent
                text: parent.modelData
                font: TextStyles.calloutMonospaced()
                color: ColorTokens.label
                textFormat: Text.PlainText
            }
        }
    }
}
