import QtQuick
import Keystrel.UI
import Keystrel.Results

// The speed of each word, in the order the sort picker chose: a bar chart and, unless the run was a
// single-word drill, one chip per word.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    property speedSummary summary
    property var drill: (word, length) => {}
    property bool isPicture: false
    property string sort: "textOrder"

    readonly property var words: summary.sortedWords(sort)

    implicitWidth: Math.max(header.implicitWidth, 260)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: 8

        Item {
            id: header
            width: parent.width
            implicitWidth: heading.implicitWidth + 12 + (picker.visible ? picker.implicitWidth : 0)
            height: Math.max(heading.implicitHeight, picker.visible ? picker.implicitHeight : 0)

            RoleText {
                id: heading
                role: "body"
                text: qsTr("Speed words")
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
            }

            SegmentedControl {
                id: picker
                objectName: "sortPicker"
                visible: !root.isPicture
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Sort by:")
                accessibleLabel: qsTr("Sort words")
                options: [
                    { title: qsTr("Text Order"), value: "textOrder" },
                    { title: qsTr("Fastest"), value: "fastestFirst" },
                    { title: qsTr("Slowest"), value: "slowestFirst" }
                ]
                value: root.sort
                onActivated: chosen => root.sort = chosen
            }
        }

        RoleText {
            role: "caption"
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Your speed on each word. The lighter a word, the faster you typed it; the darker, the slower.")
        }

        WordSpeedChart {
            width: parent.width
            words: root.words
        }

        FlowLayout {
            mirrored: LayoutMirroring.enabled
            objectName: "chips"
            visible: !root.summary.isSingleWordText
            width: parent.width
            spacing: 6
            lineSpacing: 6

            Repeater {
                model: root.summary.isSingleWordText ? [] : root.words

                WordSpeedChip {
                    required property speedWord modelData
                    word: modelData
                    drill: root.drill // qmllint disable unqualified
                }
            }
        }
    }
}
