import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Shell

// A sheet whose content is not part of Keystrel yet: its title, a note and the actions the window hands it.
Item {
    id: root

    property string title
    // A second action beside "Done", when given a title.
    property string actionTitle

    signal done()
    signal action()

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    implicitWidth: 420
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 12

        RoleText {
            Layout.fillWidth: true
            role: "title"
            text: root.title
            Accessible.role: Accessible.Heading
        }
        RoleText {
            Layout.fillWidth: true
            role: "caption"
            text: qsTr("Coming soon to Keystrel.")
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 8

            StandardButtonStyle {
                visible: root.actionTitle !== ""
                text: root.actionTitle
                onClicked: root.action()
            }
            AccentButtonStyle {
                text: qsTr("Done")
                onClicked: root.done()
            }
        }
    }
}
