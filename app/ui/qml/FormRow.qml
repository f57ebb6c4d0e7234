import QtQuick
import Keystrel.UI

// One row of a grouped form: its label at the leading edge and its control at the trailing edge, both
// centred on each other. The label is `title` as text, or any item given as `label` (a title with a hint).
// A disabled row dims both and its control takes no input.
Item {
    id: root

    property string title
    property alias label: labelHolder.data
    default property alias control: controlHolder.data
    // The control's share of a narrow row; the label wraps into the rest.
    property real controlWidth: controlHolder.childrenRect.width

    width: parent ? parent.width : implicitWidth
    implicitWidth: 12 + Math.max(titleText.implicitWidth, labelHolder.childrenRect.width) + 16 + controlWidth + 12
    implicitHeight: Math.max(44, Math.max(labelColumn.implicitHeight, controlHolder.childrenRect.height) + 20)
    height: visible ? implicitHeight : 0
    opacity: enabled ? 1 : 0.45

    Column {
        id: labelColumn
        x: 12
        width: root.width - 24 - 16 - root.controlWidth
        anchors.verticalCenter: parent.verticalCenter

        RoleText {
            id: titleText
            role: "body"
            text: root.title
            visible: root.title !== ""
            width: parent.width
            wrapMode: Text.Wrap
        }

        Item {
            id: labelHolder
            width: parent.width
            height: childrenRect.height
            visible: children.length > 0
        }
    }

    Item {
        id: controlHolder
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
