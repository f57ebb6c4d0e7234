import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// The album step a run belongs to: the album and the step, the way to the previous, the same and the next
// step and out of the album, how the step stands, and the countdown to the next text with its switch.
Rectangle {
    id: root

    required property PracticeModel model
    required property albumStepBar step
    // The file of the album's cover view, or empty for a plain square.
    property url coverView

    readonly property bool counts: model.albumCountdown >= 0
    readonly property bool nextIsDefault: model.phase === "finished" && !counts && model.canGoToNextStep

    implicitHeight: column.implicitHeight + 8 + 12
    radius: 15
    color: ColorTokens.textBackground

    SurfaceBorder { kind: "panel" }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.nextIsDefault
        context: Qt.WindowShortcut
        onActivated: root.model.goToNextStep()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.counts
        context: Qt.WindowShortcut
        onActivated: {
            root.model.cancelAlbumCountdown()
            root.model.goNow()
        }
    }
    Shortcut {
        sequence: "Escape"
        enabled: root.counts
        context: Qt.WindowShortcut
        onActivated: root.model.cancelAlbumCountdown()
    }

    ColumnLayout {
        id: column
        x: 16
        y: 8
        width: root.width - 32
        spacing: 12

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            Item {
                implicitWidth: 52
                implicitHeight: 52
                Accessible.ignored: true

                Loader {
                    id: cover
                    anchors.fill: parent
                    source: root.coverView
                    onLoaded: {
                        item.size = Qt.binding(() => cover.width)
                        item.url = Qt.binding(() => root.step.coverURL)
                    }
                }
                Rectangle {
                    objectName: "albumCoverPlaceholder"
                    anchors.fill: parent
                    visible: cover.status !== Loader.Ready
                    radius: 10
                    color: ColorTokens.cardFillSecondary
                    border.width: 1
                    border.color: ColorTokens.cardStroke

                    SymbolImage {
                        anchors.centerIn: parent
                        width: 21
                        height: 21
                        name: "square.stack"
                        color: ColorTokens.secondaryLabel
                    }
                }
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                RoleText {
                    objectName: "albumTitle"
                    role: "caption"
                    text: root.step.albumTitle
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                RoleText {
                    objectName: "stepLine"
                    role: "bodyStrong"
                    text: root.step.stepLine
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                RoleText {
                    objectName: "stepOf"
                    role: "caption"
                    text: root.step.stepOfText
                }
            }
            Item { Layout.minimumWidth: 12; Layout.fillWidth: true }
            Row {
                spacing: 4
                Layout.alignment: Qt.AlignVCenter

                StepIconButton {
                    objectName: "previousStep"
                    title: qsTr("Previous Step")
                    systemImage: "chevron.backward"
                    active: root.model.canGoToPreviousStep
                    help: qsTr("Previous Step (%1)").arg(UiKit.appShortcutText("previousAlbumStep"))
                    onClicked: root.model.goToPreviousStep()
                }
                StepIconButton {
                    objectName: "repeatStep"
                    title: qsTr("Repeat This Step")
                    systemImage: "arrow.counterclockwise"
                    help: qsTr("Repeat This Step (%1)").arg(UiKit.appShortcutText("repeatText"))
                    onClicked: root.model.repeatSession()
                }
                Item {
                    implicitWidth: nextButton.implicitWidth
                    implicitHeight: nextButton.implicitHeight
                    ToolTip.visible: nextHover.hovered
                    ToolTip.text: root.model.canGoToNextStep
                                  ? qsTr("Next Step (%1)").arg(UiKit.appShortcutText("nextAlbumStep"))
                                  : qsTr("Pass this step to unlock the next")
                    ToolTip.delay: 600
                    HoverHandler { id: nextHover }

                    AccentButtonStyle {
                        id: nextButton
                        objectName: "nextStep"
                        text: qsTr("Next")
                        enabled: root.model.canGoToNextStep
                        contentItem: Row {
                            spacing: 6
                            Text { text: nextButton.text; font: nextButton.font; color: "white"; textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter }
                            // It points the way the reading goes: left in Arabic.
                            SymbolImage { objectName: "nextChevron"; name: nextButton.mirrored ? "chevron.backward" : "chevron.forward"; color: "white"; width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter }
                        }
                        onClicked: root.model.goToNextStep()
                    }
                }
            }
            StepIconButton {
                objectName: "closeAlbum"
                title: qsTr("Close Album")
                systemImage: "xmark"
                help: qsTr("Leave the album and practise random texts")
                onClicked: root.model.closeAlbum()
            }
        }

        AdaptiveHeaderRow {
            spacing: 12
            Layout.fillWidth: true
            mirrored: LayoutMirroring.enabled

            AlbumStepChips {
                chips: root.step.chips
            }
            Row {
                spacing: 8

                Row {
                    objectName: "countdown"
                    visible: root.counts
                    spacing: 8

                    SymbolImage { name: "timer"; color: ColorTokens.label; width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter }
                    RoleText {
                        role: "bodyStrong"
                        monospacedDigits: true
                        text: root.step.countdownText
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AccentButtonStyle {
                        objectName: "goNow"
                        text: qsTr("Go Now")
                        onClicked: {
                            root.model.cancelAlbumCountdown()
                            root.model.goNow()
                        }
                    }
                    StandardButtonStyle {
                        objectName: "cancelCountdown"
                        text: qsTr("Cancel")
                        onClicked: root.model.cancelAlbumCountdown()
                    }
                }
                Row {
                    spacing: 6
                    anchors.verticalCenter: parent.verticalCenter

                    ToggleSwitch {
                        objectName: "disableAutoStart"
                        accessibleName: autoStartLabel.text
                        checked: root.model.albumAutoStartDisabled
                        onToggled: root.model.albumAutoStartDisabled = checked
                    }
                    RoleText {
                        id: autoStartLabel
                        role: "caption"
                        text: qsTr("Disable auto-start")
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
