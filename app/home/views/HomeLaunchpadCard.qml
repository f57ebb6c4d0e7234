import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Home
import Keystrel.Practice

// The two ways to start typing: the training session, whose settings can be changed in a popover, and the
// ranked race, or why none can start now.
CardSurface {
    id: root

    // The PracticeModel, or null; its options are read and applied.
    property QtObject practice: null
    property string trainingSummary
    // The home model's ranked chamber for the current state.
    property homeRankedChamber rankedChamber
    // The start-practice shortcut as key caps read it.
    property string shortcut

    signal startPractice()
    signal startRanked()

    kind: "card"

    CardGridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.max(implicitHeight, parent.height)
        columns: 2
        minColumnWidth: 230
        spacing: 12
        mirrored: LayoutMirroring.enabled

        LaunchChamber {
            objectName: "practiceChamber"
            emoji: "laptop"
            eyebrow: qsTr("Local practice")
            title: qsTr("Training Session")
            subtitle: root.trainingSummary
            shortcut: root.shortcut
            tint: ColorTokens.accent

            RowLayout {
                width: parent.width
                spacing: 8

                AccentButtonStyle {
                    objectName: "startPracticeButton"
                    text: qsTr("Start Practice")
                    systemImage: "play.fill"
                    Layout.fillWidth: true
                    onClicked: root.startPractice()
                    HoverScaleModifier { maxGrowth: 2 }
                }
                StandardButtonStyle {
                    id: gear
                    objectName: "settingsButton"
                    systemImage: "gearshape"
                    leftPadding: 12
                    rightPadding: 12
                    Accessible.name: qsTr("Training session settings")
                    ToolTip.visible: hovered && !settings.visible
                    ToolTip.text: qsTr("Training session settings")
                    ToolTip.delay: 600
                    onClicked: settings.visible ? settings.close() : settings.open()
                    HoverScaleModifier { maxGrowth: 3 }

                    Popup {
                        id: settings
                        objectName: "settingsPopover"
                        y: gear.height + 6
                        x: Math.min(0, gear.width - width)
                        padding: 0
                        modal: false
                        focus: true
                        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

                        background: Rectangle {
                            radius: 12
                            color: ColorTokens.cardFill
                            border.width: 1
                            border.color: ColorTokens.cardStroke
                        }

                        contentItem: Loader {
                            active: settings.visible && root.practice !== null
                            // The lint of Qt 6.4 cannot see the file's ids from inside a component, where QML can.
                            // qmllint disable unqualified
                            sourceComponent: PracticeSettingsForm {
                                options: root.practice.options
                                canChooseTextLength: true
                                onApply: options => {
                                    root.practice.applyOptions(options)
                                    settings.close()
                                }
                            }
                            // qmllint enable unqualified
                        }
                    }
                }
            }
        }

        LaunchChamber {
            objectName: "rankedChamber"
            emoji: "globeShowingAmericas"
            eyebrow: qsTr("Competitive")
            title: qsTr("Ranked Session")
            subtitle: root.rankedChamber.subtitle
            tint: ColorTokens.timingFastest
            isEnabled: root.rankedChamber.isEnabled
            badgeIcon: root.rankedChamber.badgeIcon

            StandardButtonStyle {
                objectName: "startRankedButton"
                width: parent.width
                text: root.rankedChamber.buttonTitle
                systemImage: root.rankedChamber.buttonSymbol
                enabled: root.rankedChamber.isEnabled
                onClicked: root.startRanked()
                HoverScaleModifier { maxGrowth: 2 }
            }
        }
    }
}
