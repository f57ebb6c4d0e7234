import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Settings

// The Help menu's "About Keystrel": the settings' About section on a sheet of its own, closed with "Done"
// or Escape.
Item {
    id: root

    property AppSettings settings
    property aboutLinks aboutLinks

    signal done()
    signal openLink(url link)

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 40
    width: implicitWidth
    height: implicitHeight

    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("About Keystrel")

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 16

        AboutSection {
            objectName: "aboutSection"
            settings: root.settings
            links: root.aboutLinks
            Layout.fillWidth: true
            onOpenLink: link => root.openLink(link)
        }
        AccentButtonStyle {
            objectName: "doneButton"
            text: qsTr("Done")
            Layout.alignment: Qt.AlignRight
            onClicked: root.done()
        }
    }
}
