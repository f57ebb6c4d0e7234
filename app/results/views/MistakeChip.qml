import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Results

// A mistyped word or character with how often it went wrong. With a drill action, pressing it opens the
// drill form below it; without one it only informs.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
T.AbstractButton {
    id: chip

    property mistakeCount count
    // A function (text, length), or null for characters.
    property var drill: null
    property bool showsDrill: false

    readonly property string shownText: count.text === " " ? "␣" : count.text
    readonly property string tooltip: drill ? qsTr("Practise “%1” on its own").arg(count.text) : ""

    onClicked: {
        if (drill)
            showsDrill = !showsDrill
    }
    onShowsDrillChanged: showsDrill ? popover.open() : popover.close()

    horizontalPadding: 12
    verticalPadding: 4
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: drill ? Qt.StrongFocus : Qt.NoFocus

    Accessible.name: qsTr("%1, %2 mistakes").arg(count.text).arg(ResultTexts.integerText(count.count))
    ToolTip.visible: hovered && drill !== null && !showsDrill
    ToolTip.delay: 600
    ToolTip.text: tooltip

    background: Rectangle {
        radius: height / 2
        color: ColorTokens.cardFillSecondary
        border.width: chip.visualFocus ? 2 : 1
        border.color: chip.visualFocus ? ColorTokens.accent : ColorTokens.cardStroke
    }

    // No ids inside: the content item is made late, and an id would make it at once.
    contentItem: Row {
        spacing: 8

        RoleText {
            objectName: "mistakeText"
            role: "subtitle"
            text: chip.shownText
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            width: 1
            height: 18
            color: ColorTokens.separator
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: ResultTexts.integerText(chip.count.count)
            textFormat: Text.PlainText
            font: TextStyles.monospacedDigitFont("body")
            color: ColorTokens.secondaryLabel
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
                word: chip.count.text // qmllint disable unqualified
                onStart: length => {
                    chip.showsDrill = false
                    chip.drill(chip.count.text, length)
                }
            }
        }
    }
}
