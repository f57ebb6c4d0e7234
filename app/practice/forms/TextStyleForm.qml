import QtQuick
import Keystrel.UI
import Keystrel.Practice

// The text style popover, bound both ways to the `textStyle` of `target` (the practice model): it shows the
// style as it is, and every change of a control writes that field of it at once, which saves the style.
Item {
    id: root

    required property PracticeModel target
    property string languageCode: "en"
    readonly property textStyle style: target.textStyle

    implicitWidth: 380
    implicitHeight: form.implicitHeight

    GroupedForm {
        id: form
        width: root.width

        FormSection {
            width: root.width - 40
            title: qsTr("Font Styles")

            FormRow {
                title: qsTr("Font")
                controlWidth: fontPicker.implicitWidth
                MenuPicker {
                    id: fontPicker
                    objectName: "fontPicker"
                    accessibleName: qsTr("Font")
                    value: root.style.fontFamily === null ? "" : root.style.fontFamily
                    options: Array.from(TypingFonts.catalog(root.languageCode), font => ({
                        title: font.name,
                        value: font.fontName === null ? "" : font.fontName,
                        font: font.fontName === null ? TextStyles.font("body") : TypingFonts.fontFor(font.fontName, 13)
                    }))
                    onPicked: value => root.target.textStyle.fontFamily = value === "" ? null : value
                }
            }

            FormRow {
                title: qsTr("Size")
                controlWidth: sizes.implicitWidth
                SegmentedControl {
                    id: sizes
                    objectName: "sizePicker"
                    accessibleLabel: qsTr("Size")
                    value: root.style.size
                    options: [
                        { title: qsTr("Small"), value: "small" },
                        { title: qsTr("Medium"), value: "medium" },
                        { title: qsTr("Large"), value: "large" },
                        { title: qsTr("Extra Large"), value: "extraLarge" }
                    ]
                    onActivated: value => root.target.textStyle.size = value
                }
            }

            CaretPicker {
                caret: root.style.caret
                onPicked: caret => root.target.textStyle.caret = caret
            }
        }

        FormSection {
            width: root.width - 40
            title: qsTr("Finger Guidance")

            FormRow {
                title: qsTr("Finger Guidance")
                controlWidth: guidance.implicitWidth
                MenuPicker {
                    id: guidance
                    objectName: "guidancePicker"
                    accessibleName: qsTr("Finger Guidance")
                    value: root.style.guidance
                    options: [
                        { title: qsTr("Fingers on keyboard"), value: "full" },
                        { title: qsTr("Floating hands only"), value: "fingersOnly" },
                        { title: qsTr("Keyboard and floating hands"), value: "keyboardAndHands" },
                        { title: qsTr("Keyboard only"), value: "keyboardOnly" },
                        { title: qsTr("Off"), value: "off" }
                    ]
                    onPicked: value => root.target.textStyle.guidance = value
                }
            }

            FormRow {
                objectName: "keyboardSizeRow"
                title: qsTr("Keyboard Size")
                enabled: root.style.showsKeyboard
                controlWidth: keyboardSize.implicitWidth
                FormSlider {
                    id: keyboardSize
                    objectName: "keyboardSizeSlider"
                    accessibleName: qsTr("Keyboard Size")
                    from: 30
                    to: 100
                    stepSize: 0
                    value: root.style.keyboardSize
                    minimumSymbol: "keyboard"
                    maximumSymbol: "keyboard"
                    onMoved: value => root.target.textStyle.keyboardSize = value
                }
            }

            FormRow {
                objectName: "floatingHandsRow"
                visible: root.style.showsFloatingHands
                controlWidth: resetHands.implicitWidth
                label: SettingLabel {
                    title: qsTr("Floating Hands")
                    hint: qsTr("Drag a hand to move it; scroll or pinch over it to resize it.")
                }
                StandardButtonStyle {
                    id: resetHands
                    objectName: "resetHandsButton"
                    text: qsTr("Reset Hand Positions")
                    font: TextStyles.font("caption")
                    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
                    contentItem: Row {
                        spacing: 4
                        SymbolImage {
                            name: "arrow.counterclockwise"
                            width: 12
                            height: 12
                            color: ColorTokens.label
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            text: resetHands.text
                            font: resetHands.font
                            color: ColorTokens.label
                            textFormat: Text.PlainText
                        }
                    }
                    onClicked: {
                        root.target.textStyle.leftHand = Qt.point(0, 0)
                        root.target.textStyle.rightHand = Qt.point(0, 0)
                        root.target.textStyle.handScale = 1.0
                    }
                }
            }
        }

        FormSection {
            width: root.width - 40
            title: qsTr("Sound")

            FormRow {
                title: qsTr("Keystroke Sounds")
                controlWidth: sounds.implicitWidth
                ToggleSwitch {
                    id: sounds
                    objectName: "soundToggle"
                    accessibleName: qsTr("Keystroke Sounds")
                    checked: root.style.soundEnabled
                    onToggled: root.target.textStyle.soundEnabled = checked
                }
            }

            FormRow {
                title: qsTr("Sound Theme")
                enabled: root.style.soundEnabled
                controlWidth: theme.implicitWidth
                MenuPicker {
                    id: theme
                    objectName: "themePicker"
                    accessibleName: qsTr("Sound Theme")
                    value: root.style.soundTheme
                    options: [
                        { title: qsTr("Static"), value: "static" },
                        { title: qsTr("Satisfying"), value: "satisfying" },
                        { title: qsTr("Creamy"), value: "creamy" },
                        { title: qsTr("Mechanical"), value: "mechanical" },
                        { title: qsTr("Oreo"), value: "oreo" },
                        { title: qsTr("Topre"), value: "topre" },
                        { title: qsTr("Cherry Black"), value: "cherry-black" },
                        { title: qsTr("Cherry Blue"), value: "cherry-blue" },
                        { title: qsTr("Cherry Blue PBT"), value: "cherry-blue-pbt" }
                    ]
                    onPicked: value => root.target.textStyle.soundTheme = value
                }
            }

            FormRow {
                objectName: "volumeRow"
                title: qsTr("Sound Volume")
                enabled: root.style.soundEnabled
                controlWidth: volume.implicitWidth
                FormSlider {
                    id: volume
                    objectName: "volumeSlider"
                    accessibleName: qsTr("Sound Volume")
                    from: 0
                    to: 1
                    stepSize: 0.1
                    value: root.style.soundVolume
                    minimumSymbol: "speaker.fill"
                    maximumSymbol: "speaker.wave.3.fill"
                    onMoved: value => root.target.textStyle.soundVolume = Math.round(value * 10) / 10
                }
            }
        }
    }
}
