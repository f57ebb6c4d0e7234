import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Texts

// The sheet in which the user writes a new text or edits a duplicate before it is stored. It checks the
// text as it is typed, warns about characters that the language's keyboard cannot type, and on Create
// (Ctrl+Return; Return starts a new line) hands the draft to the model.
DialogScaffold {
    id: root

    property CustomTextsModel model
    // The state of this opening: the draft as it stands, its checks and the save's outcome.
    readonly property alias editing: editing

    // The content field hands its focus to the editor inside it.
    function textEditor(item) {
        for (let index = 0; index < item.children.length; ++index) {
            const child = item.children[index]
            if (child.objectName === "editor")
                return child
            const found = textEditor(child)
            if (found)
                return found
        }
        return null
    }

    function focusField(field) {
        if (field === "title")
            titleField.forceActiveFocus()
        else
            textEditor(contentArea).forceActiveFocus()
    }

    title: editing.isDuplicate ? qsTr("Duplicate Custom Text") : qsTr("Create Custom Text")
    message: qsTr("Write and save your own typing text with a title and content. This will appear in your custom library.")
    width: 640
    cancelTitle: qsTr("Cancel")
    primaryTitle: qsTr("Create")
    primaryTakesReturn: false
    onCancel: editing.cancel()
    onPrimary: editing.create()

    Component.onCompleted: focusField(editing.initialFocus())

    CustomTextEditorState {
        id: editing
        objectName: "editorState"
        model: root.model
        onFocusRequested: field => root.focusField(field)
    }

    ColumnLayout {
        id: column
        width: root.width - 48
        spacing: 14

        FormField {
            objectName: "titleFormField"
            Layout.fillWidth: true
            label: qsTr("Title")
            error: editing.titleIssue

            QQC.TextField {
                id: titleField
                objectName: "titleField"
                width: parent.width
                text: editing.title
                placeholderText: qsTr("Enter title here...")
                placeholderTextColor: ColorTokens.tertiaryLabel
                color: ColorTokens.label
                selectionColor: ColorTokens.accent
                selectedTextColor: "white"
                font: TextStyles.systemFont(15)
                leftPadding: 10
                rightPadding: 10
                topPadding: 7
                bottomPadding: 7
                Accessible.name: qsTr("Title")
                onTextEdited: editing.title = text

                background: Rectangle {
                    implicitHeight: 34
                    radius: 6
                    color: ColorTokens.panelFill
                    border.width: titleField.activeFocus ? 2 : 1
                    border.color: titleField.activeFocus
                                  ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.6)
                                  : ColorTokens.cardStroke
                }
            }
        }

        FormField {
            objectName: "contentFormField"
            Layout.fillWidth: true
            label: qsTr("Content")
            error: editing.contentIssue

            ContentTextArea {
                id: contentArea
                objectName: "contentArea"
                width: parent.width
                // Grows with the text up to a height that keeps the sheet on screen, then scrolls; in a small
                // window it gives up height first, so that the buttons stay on screen with every problem shown.
                readonly property real room: Math.max(100, Math.min(360, (root.Window.height || 840) - 470))
                height: Math.min(implicitHeight, room)
                placeholder: qsTr("Enter your content...")
                minHeight: Math.min(220, room)
                hasError: editing.contentIssue !== ""
                label: qsTr("Content")
                isRightToLeft: editing.isRightToLeft
                Component.onCompleted: text = editing.content
                onTextChanged: editing.content = text
            }

            footer: RowLayout {
                width: parent ? parent.width : 0

                RoleText {
                    objectName: "wordCount"
                    role: "caption"
                    monospacedDigits: true
                    // Counts against the limit read without digit grouping.
                    text: qsTr("Words: %1").arg(editing.wordCount)
                }
                Item {
                    Layout.fillWidth: true
                }
                RoleText {
                    objectName: "lengthCount"
                    role: "caption"
                    monospacedDigits: true
                    tint: editing.length > editing.lengthLimit ? ColorTokens.danger : ColorTokens.secondaryLabel
                    text: qsTr("%1 / %2").arg(editing.length).arg(editing.lengthLimit)
                }
            }
        }

        Banner {
            objectName: "leftOutBanner"
            Layout.fillWidth: true
            visible: editing.leftOutCount > 0
            severity: "warning"
            title: qsTr("Some characters will be left out")
            message: editing.leftOutCount === 1
                     ? qsTr("The %1 keyboard can't type %2, so it is removed when the text is saved.").arg(editing.leftOutLanguage).arg(editing.leftOutList)
                     : qsTr("The %1 keyboard can't type %2, so they are removed when the text is saved.").arg(editing.leftOutLanguage).arg(editing.leftOutList)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            RoleText {
                role: "bodyStrong"
                text: qsTr("Language")
            }
            LanguagePicker {
                objectName: "languagePicker"
                languages: root.model.languages
                code: editing.languageCode
                onChosen: code => editing.languageCode = code
            }
            Item {
                Layout.fillWidth: true
            }
            CheckToggle {
                objectName: "practiceAfterCreation"
                text: qsTr("Practice the text directly after the creation")
                checked: root.model.practiceAfterCreation
                onToggled: root.model.practiceAfterCreation = checked
            }
        }

        Banner {
            objectName: "invalidContentBanner"
            Layout.fillWidth: true
            visible: editing.invalidContent !== ""
            severity: "error"
            title: editing.invalidContent
        }

        Banner {
            objectName: "saveFailedBanner"
            Layout.fillWidth: true
            visible: editing.saveFailed
            severity: "error"
            title: qsTr("Saving the text failed")
            message: qsTr("Your text is still here. Please try again.")
        }
    }
}
