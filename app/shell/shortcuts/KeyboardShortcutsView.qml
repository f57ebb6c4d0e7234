import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Shell

// The keyboard shortcuts, group by group, and a note on starting the next text.
Item {
    id: root

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 40

    Rectangle {
        anchors.fill: parent
        color: ColorTokens.windowBackground
    }

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 16

        Repeater {
            model: ShortcutCatalogue.sections

            ColumnLayout {
                id: section

                required property shortcutSection modelData

                Layout.fillWidth: true
                spacing: 6

                RoleText {
                    role: "bodyStrong"
                    text: section.modelData.title
                    Accessible.role: Accessible.Heading
                }
                CardSurface {
                    kind: "inset"
                    Layout.fillWidth: true

                    ColumnLayout {
                        width: parent.width
                        spacing: 8

                        Repeater {
                            model: section.modelData.rows

                            ShortcutRow {
                                required property shortcutRow modelData
                                Layout.fillWidth: true
                                title: modelData.title
                                keys: modelData.keys
                            }
                        }
                    }
                }
            }
        }

        RoleText {
            role: "caption"
            text: qsTr("Once a text is done, Return starts a new one.")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
