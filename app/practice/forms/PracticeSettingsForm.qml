import QtQuick
import Keystrel.UI
import Keystrel.Practice

// The practice settings popover: a working copy of the options, handed over whole by "Apply". Closing the
// popover any other way drops the copy; the next opening starts from the model's options again.
Item {
    id: root

    // The working copy; the action bar passes the model's options when it builds the form.
    property practiceOptions options
    property bool canChooseTextLength: true

    signal apply(practiceOptions options)

    implicitWidth: 420
    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: root.width
        spacing: 0

        GroupedForm {
            width: root.width

            FormSection {
                width: parent.width - 40
                title: qsTr("Configurations")

                TextLengthPicker {
                    length: root.options.textLength
                    isAvailable: root.canChooseTextLength
                    onPicked: length => root.options.textLength = length
                }

                FormRow {
                    controlWidth: casing.implicitWidth
                    label: SettingLabel {
                        title: qsTr("Ignore casing")
                        hint: qsTr("If you are not too confident with capital and small letters, start by turning this on, so you can focus on the letters and the keys rather than their casing.")
                    }
                    ToggleSwitch {
                        id: casing
                        objectName: "ignoreCasing"
                        accessibleName: qsTr("Ignore casing")
                        checked: root.options.ignoreCasing
                        onToggled: root.options.ignoreCasing = checked
                    }
                }

                FormRow {
                    controlWidth: special.implicitWidth
                    label: SettingLabel {
                        title: qsTr("Ignore Special Characters")
                        hint: qsTr("If you are not too confident with special characters, start by turning this on, so you can focus on the letters and the keys first.")
                    }
                    ToggleSwitch {
                        id: special
                        objectName: "ignoreSpecialCharacters"
                        accessibleName: qsTr("Ignore Special Characters")
                        checked: root.options.ignoreSpecialCharacters
                        onToggled: root.options.ignoreSpecialCharacters = checked
                    }
                }

                FormRow {
                    controlWidth: lights.implicitWidth
                    label: SettingLabel {
                        title: qsTr("Starting Lights")
                        hint: qsTr("Starting lights prepares you for quick reactions to start the text the moment the light goes off. Disabling this option will give you the control to start whenever you are ready.")
                    }
                    ToggleSwitch {
                        id: lights
                        objectName: "withStartingLights"
                        accessibleName: qsTr("Starting Lights")
                        checked: root.options.withStartingLights
                        onToggled: root.options.withStartingLights = checked
                    }
                }

                FormRow {
                    controlWidth: timer.implicitWidth
                    label: SettingLabel {
                        title: qsTr("Timer")
                        hint: qsTr("Sets a time limit for the text, based on its length, to push you to move faster.")
                    }
                    ToggleSwitch {
                        id: timer
                        objectName: "withTimer"
                        accessibleName: qsTr("Timer")
                        checked: root.options.withTimer
                        onToggled: root.options.withTimer = checked
                    }
                }

                FormRow {
                    controlWidth: sticky.implicitWidth
                    label: SettingLabel {
                        title: qsTr("Sticky Correct")
                        hint: qsTr("Once the right character is typed it cannot be removed with Delete. It helps you correct your mistakes quicker without causing new ones.")
                    }
                    ToggleSwitch {
                        id: sticky
                        objectName: "stickyCorrect"
                        accessibleName: qsTr("Sticky Correct")
                        checked: root.options.stickyCorrect
                        onToggled: root.options.stickyCorrect = checked
                    }
                }

                FormRow {
                    controlWidth: spaces.implicitWidth
                    label: SettingLabel {
                        title: qsTr("Prevent Spaces")
                        hint: qsTr("Prevent adding spaces that are not needed.")
                    }
                    ToggleSwitch {
                        id: spaces
                        objectName: "preventMultiSpaces"
                        accessibleName: qsTr("Prevent Spaces")
                        checked: root.options.preventMultiSpaces
                        onToggled: root.options.preventMultiSpaces = checked
                    }
                }
            }
        }

        Item {
            width: root.width
            height: applyButton.height + 20

            AccentButtonStyle {
                id: applyButton
                objectName: "applyButton"
                text: qsTr("Apply")
                anchors.right: parent.right
                anchors.rightMargin: 20
                onClicked: root.apply(root.options)
            }
        }
    }

    // "Apply" is the popover's default action.
    Keys.onReturnPressed: root.apply(root.options)
    Keys.onEnterPressed: root.apply(root.options)
}
