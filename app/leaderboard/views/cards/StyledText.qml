import QtQuick
import Keystrel.UI
import Keystrel.Leaderboard

// A racer's name or speed in the racer's own style, with the accent stroke under it; without a style, the
// kit's look for `role`, where `size` and the accent play no part. One line, cut with an ellipsis when
// narrower than the text, and then the whole text in its tooltip.
Item {
    id: root

    property string text
    property cardTextStyle textStyle
    property cardAccent accent
    property string role: "body"
    // The font size with a style.
    property real size: 17
    // False where a card speaks for the texts it holds.
    property bool announced: true
    readonly property bool showsAccent: textStyle.isValid && accent.isValid
    readonly property real paintedWidth: line.paintedWidth
    // Whether the text is drawn cut with an ellipsis.
    readonly property bool elided: line.elided

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight + (showsAccent ? 2 + 10 : 0)
    baselineOffset: line.baselineOffset

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !announced

    StyledTextLine {
        id: line
        objectName: "line"
        width: root.width
        height: implicitHeight
        text: root.text
        textStyle: root.textStyle
        role: root.role
        size: root.size
        color: !root.textStyle.isValid && (root.role === "caption" || root.role === "eyebrow")
               ? ColorTokens.secondaryLabel : ColorTokens.label
        rightToLeft: root.LayoutMirroring.enabled
        Accessible.ignored: true
    }

    ElidedToolTip {
        objectName: "wholeText"
        text: root.text
        elided: root.elided
    }

    // As wide as the text drawn above it, at its leading edge; 10 points high.
    AccentStroke {
        objectName: "accent"
        visible: root.showsAccent
        x: (root.LayoutMirroring.enabled ? root.width - line.paintedWidth : 0) - bleed
        y: line.height + 2 - bleed
        width: line.paintedWidth + 2 * bleed
        height: 10 + 2 * bleed
        accent: root.accent
        color: ColorTokens.label
        Accessible.ignored: true
    }
}
