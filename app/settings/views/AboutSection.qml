import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Settings

// The emblem, the name (marked as a beta for a pre-release), the version to copy, what Keystrel is, and its
// links.
Item {
    id: root

    property AppSettings settings
    property aboutLinks links

    signal openLink(url link)

    width: parent ? parent.width : implicitWidth
    implicitHeight: row.implicitHeight + 8 + 24
    height: implicitHeight

    RowLayout {
        id: row
        x: 12
        y: 4 + 12
        width: root.width - 24
        spacing: 16

        AppEmblem {
            size: 72
            Layout.preferredWidth: size
            Layout.preferredHeight: size
            Layout.alignment: Qt.AlignTop
        }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                RoleText {
                    objectName: "aboutName"
                    role: "subtitle"
                    text: root.settings.isPreRelease ? qsTr("Keystrel (Beta)") : qsTr("Keystrel")
                }
                TextEdit {
                    objectName: "versionText"
                    text: root.settings.versionText
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    font: TextStyles.font("caption")
                    color: ColorTokens.secondaryLabel
                    selectionColor: ColorTokens.accent
                    selectedTextColor: "white"
                }
            }

            RoleText {
                objectName: "aboutDescription"
                role: "caption"
                text: qsTr("Keystrel helps you type faster and more accurately. Whether you're a beginner or a seasoned typist, it blends learning, racing and self-improvement, built for the Linux desktop for a smooth, fast typing experience.")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            FlowLayout {
                objectName: "aboutLinks"
                visible: root.links.items.length > 0
                mirrored: LayoutMirroring.enabled
                spacing: 16
                lineSpacing: 4
                Layout.fillWidth: true

                // qmllint disable unqualified
                // Each link is made in this file's context, where `root` is always found; qmllint 6.4 takes
                // every id outside an inline component for unqualified.
                Repeater {
                    model: root.links.items
                    LinkText {
                        required property aboutLink modelData
                        text: modelData.title
                        onActivated: root.openLink(modelData.url)
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
