import QtQuick
import Keystrel.UI

// One line of figures whose changed digits roll into place: the new digit rises from below while the old
// one leaves upwards, as a clock's target moving on to its next time. Only a text of digits and their
// separators is cut into characters; anything else (a word such as "No Time", bidirectional marks) is
// drawn whole, since cutting it would break its shaping. A change of length, or reduced motion, swaps the
// text at once.
Item {
    id: root

    property string text
    property font font
    property color color: ColorTokens.label
    readonly property bool rolls: isFigures(text)

    function isDigit(code) {
        return (code >= 0x30 && code <= 0x39) || (code >= 0x660 && code <= 0x669) || (code >= 0x6f0 && code <= 0x6f9)
    }

    function isFigures(value) {
        const separators = ":.,-+ \u00a0\u202f\u066b\u066c\u2212"
        for (let i = 0; i < value.length; ++i) {
            if (!isDigit(value.charCodeAt(i)) && separators.indexOf(value.charAt(i)) < 0)
                return false
        }
        return value.length > 0
    }

    implicitWidth: rolls ? cells.implicitWidth : whole.implicitWidth
    implicitHeight: whole.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: whole
        visible: !root.rolls
        text: root.text
        font: root.font
        color: root.color
        textFormat: Text.PlainText
        maximumLineCount: 1
    }

    Row {
        id: cells
        visible: root.rolls
        // Figures read left to right in every language.
        LayoutMirroring.enabled: false

        Repeater {
            model: root.rolls ? root.text.length : 0

            // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
            // qmllint disable unqualified
            delegate: Item {
                id: cell

                required property int index
                readonly property string glyph: root.text.charAt(index)
                readonly property bool rolling: roll.running
                property string shownBefore

                objectName: "figure" + index
                width: roll.running ? Math.max(current.implicitWidth, leaving.implicitWidth) : current.implicitWidth
                height: current.implicitHeight
                clip: roll.running

                Component.onCompleted: shownBefore = glyph
                onGlyphChanged: {
                    if (!Appearance.motionReduced && root.isDigit(glyph.charCodeAt(0))
                            && root.isDigit(shownBefore.charCodeAt(0))) {
                        leaving.text = shownBefore
                        roll.restart()
                    }
                    shownBefore = glyph
                }

                Text {
                    id: current
                    text: cell.glyph
                    font: root.font
                    color: root.color
                    textFormat: Text.PlainText
                }

                Text {
                    id: leaving
                    visible: roll.running
                    font: root.font
                    color: root.color
                    textFormat: Text.PlainText
                }

                ParallelAnimation {
                    id: roll

                    NumberAnimation {
                        target: current
                        property: "y"
                        from: cell.height
                        to: 0
                        duration: 300
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: leaving
                        property: "y"
                        from: 0
                        to: -cell.height
                        duration: 300
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: leaving
                        property: "opacity"
                        from: 1
                        to: 0
                        duration: 300
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
