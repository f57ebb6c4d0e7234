import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Settings

// The menu of interface languages: a choice is stored at once, and while it differs from the language this
// launch runs in, a prompt beneath offers to restart.
Column {
    id: root

    property InterfaceLanguageSetting language
    // The language shown in the menu, read once when the row is made.
    property string chosen

    width: parent ? parent.width : implicitWidth

    Component.onCompleted: chosen = language.stored

    SettingRow {
        emoji: "globeShowingAmericas"
        title: qsTr("Interface Language")
        description: qsTr("The language of the app's menus, buttons and pages. Practice texts have their own language.")

        MenuPicker {
            objectName: "languagePicker"
            accessibleName: qsTr("Interface Language")
            options: Array.from(root.language.choices, choice => ({ title: choice.title, value: choice.code }))
            value: root.chosen
            onPicked: code => {
                root.chosen = code
                root.language.choose(code)
            }
        }
    }

    RowLayout {
        objectName: "restartPrompt"
        visible: root.chosen !== root.language.launchValue
        x: 12 + 30 + 12
        width: root.width - x - 12
        height: visible ? implicitHeight + 10 : 0
        spacing: 12

        RoleText {
            role: "caption"
            tint: ColorTokens.warning
            text: qsTr("Restart Keystrel to see it in the new language.")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        StandardButtonStyle {
            objectName: "restartButton"
            text: qsTr("Restart Now")
            onClicked: root.language.relaunch()
        }
    }
}
