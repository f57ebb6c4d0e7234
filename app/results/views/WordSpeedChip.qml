import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Results

// A word with its speed on a capsule of the word's shade; pressing it opens the drill form below it.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
T.AbstractButton {
    id: chip

    property speedWord word
    property var drill: (text, length) => {}
    property bool showsDrill: false

    readonly property color textColor: ResultStyle.speedShadeText(word.rank)

    onClicked: showsDrill = !showsDrill
    onShowsDrillChanged: showsDrill ? popover.open() : popover.close()

    horizontalPadding: 12
    verticalPadding: 4
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus

    Accessible.name: qsTr("%1, %2 WPM").arg(word.word).arg(ResultTexts.integerText(word.wpm))
    ToolTip.visible: hovered && !showsDrill
    ToolTip.delay: 600
    ToolTip.text: qsTr("Practise “%1” on its own").arg(word.word)

    background: Rectangle {
        radius: height / 2
        color: ResultStyle.speedShade(chip.word.rank)
        border.width: chip.visualFocus ? 2 : 0
        border.color: ColorTokens.accent
    }

    // No ids inside: the content item is made late, and an id would make it at once.
    contentItem: Row {
        spacing: 8

        RoleText {
            role: "subtitle"
            tint: chip.textColor
            text: chip.word.word
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            width: 1
            height: 18
            color: Qt.rgba(chip.textColor.r, chip.textColor.g, chip.textColor.b, 0.35)
            anchors.verticalCenter: parent.verticalCenter
        }
        RoleText {
            role: "body"
            tint: chip.textColor
            italic: true
            monospacedDigits: true
            text: ResultTexts.integerText(chip.word.wpm)
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    ResultPopover {
        id: popover
        objectName: "drillPopover"
        onClosed: chip.showsDrill = false

        // A new form each time the popover opens, so it starts at the shortest length.
        Loader {
            active: popover.visible
            focus: true
            sourceComponent: DrillForm {
                word: chip.word.word // qmllint disable unqualified
                onStart: length => {
                    chip.showsDrill = false
                    chip.drill(chip.word.word, length)
                }
            }
        }
    }
}
