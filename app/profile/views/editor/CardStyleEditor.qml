import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account
import Keystrel.Leaderboard
import Keystrel.Profile

// The sheet in which the user designs their leaderboard card: the name's style and accent, the speed's
// style and the card theme, with a live preview of their own card as everyone will see it. Edits stay in the
// draft until "Save My Style"; a store that fails keeps the sheet open with the draft and says why.
DialogScaffold {
    id: editor
    // A sheet sits in the window's overlay, outside the mirrored content, so it mirrors itself.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property CustomizationModel model
    property wearer wearer
    property string tab: "name"
    property string failure: ""

    signal close()

    title: qsTr("Leaderboard Card Customization")
    message: qsTr("Design how your name and speed appear to everyone on the leaderboard.")
    width: 720
    // Its own, not the width a container gives it, so that an empty frame grows to it.
    implicitWidth: 720
    cancelTitle: qsTr("Cancel")
    primaryTitle: qsTr("Save My Style")
    onCancel: editor.close()
    onPrimary: {
        if (model.setCardStyle(working)) {
            editor.close()
        } else {
            editor.failure = model.storeFailure()
        }
    }

    CardStyleDraft {
        id: working
        Component.onCompleted: start(editor.model.cardStyleJson)
    }

    ColumnLayout {
        width: parent.width
        spacing: 16

        Banner {
            objectName: "storeFailure"
            visible: editor.failure !== ""
            severity: "error"
            title: qsTr("Your style could not be saved")
            message: editor.failure
            Layout.fillWidth: true
        }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            Eyebrow {
                text: qsTr("Live Preview")
            }
            LeaderboardItemCard {
                objectName: "preview"
                enabled: false
                // Rebuilt on every change of the draft, through the same card text the service sends.
                row: {
                    working.name; working.speed; working.accent; working.themeID
                    return working.previewRow(editor.wearer, editor.model.currentWpm, editor.model.avatarID)
                }
                Layout.fillWidth: true
                Accessible.ignored: false
            }
        }

        SegmentedControl {
            objectName: "tabs"
            accessibleLabel: qsTr("Part")
            options: [{ title: qsTr("Name Style"), value: "name" }, { title: qsTr("Speed Style"), value: "speed" },
                      { title: qsTr("Card Theme"), value: "theme" }]
            value: editor.tab
            onActivated: value => editor.tab = value
        }

        ScrollView {
            id: scroller
            Layout.fillWidth: true
            Layout.preferredHeight: 380
            contentWidth: availableWidth
            clip: true

            Loader {
                width: scroller.availableWidth
                y: 2
                sourceComponent: editor.tab === "speed" ? speedSegment : editor.tab === "theme" ? themeSegment : nameSegment
            }
        }

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            StandardButtonStyle {
                objectName: "resetButton"
                text: qsTr("Reset to Default")
                enabled: !working.isDefault
                onClicked: working.resetToDefault()
            }
            RoleText {
                role: "caption"
                text: qsTr("Your custom style is visible to everyone on the leaderboard.")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: nameSegment

        ColumnLayout {
            spacing: 16

            TextStyleFields {
                // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
                // qmllint disable unqualified
                draft: working
                text: "name"
                showsCase: true
                Layout.fillWidth: true
            }
            Rectangle {
                height: 1
                color: ColorTokens.separator
                Layout.fillWidth: true
            }
            FormField {
                label: qsTr("Accent (Underline / Stroke)")
                Layout.fillWidth: true

                Flow {
                    width: parent ? parent.width : implicitWidth
                    spacing: 8

                    Repeater {
                        model: working.accentChoices()

                        AccentChip {
                            required property accentChoice modelData
                            objectName: "accent_" + modelData.id
                            name: modelData.name
                            path: modelData.path
                            isSelected: working.accent.accentID === modelData.id
                            onClicked: working.selectAccent(modelData.id)
                        }
                    }
                }
            }
            FormField {
                objectName: "accentColor"
                visible: working.accent.accentID !== "none"
                label: qsTr("Accent Color")
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent ? parent.width : implicitWidth
                    spacing: 8

                    SwatchRow {
                        presets: working.solidColorPresets()
                        selected: working.accent.colorID
                        onPick: id => working.selectAccentColor(id)
                        Layout.fillWidth: true
                    }
                    StandardButtonStyle {
                        objectName: "nameColorButton"
                        visible: working.accent.colorID !== ""
                        text: qsTr("Use the Name’s Color")
                        onClicked: working.clearAccentColor()
                    }
                }
            }
            RowLayout {
                visible: working.accent.accentID !== "none"
                spacing: 24

                FormField {
                    Layout.preferredWidth: thicknessSlider.implicitWidth
                    label: qsTr("Accent Thickness")
                    Layout.alignment: Qt.AlignTop
                    Slider {
                        id: thicknessSlider
                        objectName: "thickness"
                        from: 1
                        to: 8
                        stepSize: 1
                        snapMode: Slider.SnapOnRelease
                        implicitWidth: 220
                        value: working.accent.thickness
                        onMoved: working.setAccentThickness(value)
                        Accessible.name: qsTr("Accent Thickness")
                    }
                }
                FormField {
                    Layout.preferredWidth: lengthPicker.implicitWidth
                    label: qsTr("Accent Length")
                    Layout.alignment: Qt.AlignTop
                    SegmentedControl {
                        id: lengthPicker
                        accessibleLabel: qsTr("Accent Length")
                        options: [{ title: qsTr("Short"), value: "short" }, { title: qsTr("Medium"), value: "medium" },
                                  { title: qsTr("Long"), value: "long" }]
                        value: working.accent.size
                        onActivated: value => working.setAccentSize(value)
                // qmllint enable unqualified
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }
    }

    Component {
        id: speedSegment

        TextStyleFields {
            // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
            // qmllint disable unqualified
            draft: working
            // qmllint enable unqualified
            text: "speed"
            showsCase: false
        }
    }

    Component {
        id: themeSegment

        GridLayout {
            columns: Math.max(1, Math.floor((width + 8) / (120 + 8)))
            columnSpacing: 8
            rowSpacing: 8

            Repeater {
                // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
                // qmllint disable unqualified
                model: working.themeChoices()

                ThemeChip {
                    required property themeChoice modelData
                    objectName: "theme_" + modelData.id
                    name: modelData.name
                    theme: modelData.theme
                    isSelected: working.themeID === modelData.id
                    onClicked: working.selectTheme(modelData.id)
                // qmllint enable unqualified
                    Layout.fillWidth: true
                }
            }
        }
    }
}
