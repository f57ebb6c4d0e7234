import QtQuick
import QtQuick.Layouts
import Keystrel.UI

// The "no albums" block: a symbol, a heading, a message and the caller's buttons.
Item {
    id: root

    property string title
    property string message
    default property alias actions: actionsHolder.data

    implicitWidth: column.implicitWidth
    implicitHeight: Math.max(220, column.implicitHeight)

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(root.width, Math.max(implicitWidth, 200))
        spacing: 12

        SymbolImage {
            name: "square.stack"
            color: ColorTokens.secondaryLabel
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignHCenter
        }
        RoleText {
            role: "subtitle"
            text: root.title
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RoleText {
            role: "caption"
            text: root.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.maximumWidth: 480
            Layout.alignment: Qt.AlignHCenter
        }
        Item {
            id: actionsHolder
            visible: children.length > 0
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
