import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account
import Keystrel.Settings

// The display name on the leaderboard, edited in place: Return or "Save" sends a changed name, Escape closes
// the editor and keeps a problem shown, "Cancel" closes it and clears the problem.
Column {
    id: root

    property AccountModel account

    readonly property alias editor: editor

    width: parent ? parent.width : implicitWidth

    DisplayNameEditor {
        id: editor
        account: root.account
    }

    // A closing editor takes the keyboard focus with it; "Edit" gets it back when nothing else took it, so
    // that Escape reaches the sheet again.
    Connections {
        target: editor
        function onIsEditingChanged() {
            if (editor.isEditing)
                return
            // qmllint disable type
            // Qt.callLater is a function; qmllint 6.4 cannot tell from its declaration.
            Qt.callLater(() => {
                const focused = root.Window.activeFocusItem
                if (!focused || !focused.visible || focused === root.Window.contentItem)
                    editButton.forceActiveFocus()
            })
            // qmllint enable type
        }
    }

    SettingRow {
        emoji: "inputLatinLetters"
        title: qsTr("Display Name")
        description: qsTr("How you appear on the leaderboard")

        RoleText {
            objectName: "displayName"
            visible: !editor.isEditing
            role: "body"
            tint: ColorTokens.secondaryLabel
            text: root.account.displayName
            maximumLineCount: 1
            elide: Text.ElideRight
            Layout.maximumWidth: 220
        }
        StandardButtonStyle {
            id: editButton
            objectName: "editNameButton"
            visible: !editor.isEditing
            enabled: !editor.isLocked && root.account.isServiceConfigured
            text: qsTr("Edit")
            onClicked: editor.beginEditing()
        }

        RoundedTextField {
            id: field
            objectName: "nameField"
            visible: editor.isEditing
            accessibleName: qsTr("Display Name")
            text: editor.draft
            Layout.preferredWidth: 180
            onVisibleChanged: if (visible) forceActiveFocus()
            onTextEdited: editor.draft = text
            onAccepted: editor.save()
            Keys.onEscapePressed: event => {
                editor.stopEditing()
                event.accepted = true
            }
        }
        StandardButtonStyle {
            objectName: "cancelNameButton"
            visible: editor.isEditing
            text: qsTr("Cancel")
            onClicked: editor.cancel()
        }
        AccentButtonStyle {
            objectName: "saveNameButton"
            visible: editor.isEditing
            enabled: !editor.isSaving
            text: qsTr("Save")
            onClicked: editor.save()
        }
    }

    ProblemLine {
        objectName: "problem"
        text: editor.problem
    }
}
