import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Texts

// One of the user's texts in the list: the highlight star, the title with its age, two lines of the text,
// its figures and the button that practises it. The list passes the two actions in.
RowLayout {
    id: root

    // One of the model's items.
    property customTextItem item
    // The moment its age is told from ("2 minutes ago"); the list keeps it current.
    property date now: new Date()

    signal practice()
    signal toggleHighlight()

    // The text's own direction for its lines, whatever the interface's: a mark at the start settles it.
    readonly property string directionMark: item.isRightToLeft ? "\u200f" : "\u200e"

    spacing: 12

    IconButton {
        objectName: "star"
        Layout.alignment: Qt.AlignTop
        title: root.item.isHighlighted ? qsTr("Remove Highlight") : qsTr("Highlight Text")
        systemImage: root.item.isHighlighted ? "star.fill" : "star"
        tint: root.item.isHighlighted ? ColorTokens.timingSlow : undefined
        glyphSize: 20
        onClicked: root.toggleHighlight()
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            RoleText {
                objectName: "title"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
                role: "bodyStrong"
                text: root.item.title
                // The interface's direction, whatever the title's script.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            RoleText {
                id: age
                objectName: "age"
                Layout.alignment: Qt.AlignBaseline
                role: "caption"
                text: CustomTextFormat.relativeDate(root.item.createdAt, root.now)

                HoverHandler {
                    id: ageHover
                }
                ToolTip.visible: ageHover.hovered
                ToolTip.text: CustomTextFormat.fullDate(root.item.createdAt)
                ToolTip.delay: 600
            }
        }

        RoleText {
            objectName: "excerpt"
            Layout.fillWidth: true
            role: "caption"
            text: root.directionMark + root.item.content
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: root.item.isRightToLeft !== LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
        }

        CustomTextStats {
            item: root.item
        }
    }

    LabelledButton {
        objectName: "practiseButton"
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 2
        text: qsTr("Practice")
        symbol: "play.fill"
        onClicked: root.practice()
    }
}
