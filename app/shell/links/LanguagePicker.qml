import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Practice
import Keystrel.Shell

// The practice language: its flag and name, and a menu of the built-in languages with the current one
// checked. Choosing another hands it to the practice model, which changes it everywhere.
T.AbstractButton {
    id: root

    // The practice model's bridge.
    property PracticeBridge practice: null

    implicitWidth: implicitContentWidth + 16
    implicitHeight: 28
    focusPolicy: Qt.TabFocus
    hoverEnabled: true

    ToolTip.visible: hovered && !menu.visible
    ToolTip.text: qsTr("Practice language")
    ToolTip.delay: 600
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: qsTr("Practice Language")
    Accessible.description: practice ? practice.languageName : ""

    // The menu hangs from the picker's leading edge, the right one in a right-to-left layout.
    onClicked: menu.opened ? menu.close()
                           : menu.popup(root, root.mirrored ? root.width - menu.width : 0, root.height + 4)

    FocusRing { radius: 6 }

    background: Rectangle {
        radius: 6
        color: root.hovered || menu.visible ? Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.08)
                                            : "transparent"
    }

    contentItem: Row {
        leftPadding: 8
        spacing: 6

        FlagImage {
            anchors.verticalCenter: parent.verticalCenter
            code: root.practice ? root.practice.languageCode : ""
        }
        RoleText {
            anchors.verticalCenter: parent.verticalCenter
            role: "body"
            text: root.practice ? root.practice.languageName : ""
        }
    }

    KitMenu {
        id: menu
        objectName: "languageMenu"

        Repeater {
            model: root.practice ? root.practice.languages : []

            // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
            // qmllint disable unqualified
            MenuItem {
                required property practiceLanguage modelData

                text: modelData.name
                checkable: true
                checked: root.practice !== null && modelData.code === root.practice.languageCode
                icon.source: ""
                onTriggered: root.practice.changeLanguage(modelData.code)

                FlagImage {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    code: modelData.code
                }
            }
            // qmllint enable unqualified
        }
    }
}
