import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// The titled card of a statistics widget: header with trailing content, optional description, the
// widget's own content and an optional note.
CardSurface {
    id: root

    property string title
    // undefined for none; an empty text still keeps its place.
    property var description: undefined
    property string note
    property alias trailing: header.trailing
    default property alias content: contentHolder.data

    kind: "card"
    padded: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            SectionHeader {
                id: header
                title: root.title
                Layout.fillWidth: true
            }
            RoleText {
                objectName: "description"
                role: "caption"
                text: root.description !== undefined ? root.description : ""
                visible: root.description !== undefined
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        // Sized by its visible children's implicit sizes, so content may fill the height the card is given
        // (a chart kept at the bottom) without growing the card.
        Item {
            id: contentHolder
            readonly property var shownChildren: {
                const shown = []
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].visible)
                        shown.push(children[i])
                }
                return shown
            }
            implicitWidth: shownChildren.reduce((widest, child) => Math.max(widest, child.implicitWidth), 0)
            implicitHeight: shownChildren.reduce((tallest, child) => Math.max(tallest, child.implicitHeight), 0)
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        RoleText {
            objectName: "note"
            role: "caption"
            text: root.note
            visible: root.note !== ""
            italic: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
}
