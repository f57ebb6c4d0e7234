import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// The commands under the practice text: a new session, the same text again, the mode, the practice
// settings and the text style; after a finished run, the session rating beside them or under them.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
PracticeActionsLayout {
    id: root

    required property PracticeModel model

    // A settings or text style popup closed: the keyboard belongs to the typing field again, not to the
    // button that opened it, where a space would open the popup anew.
    signal popupClosed()

    readonly property bool hasAlbumStep: model.hasAlbumStep
    readonly property bool isRankedMode: model.mode === "ranked"
    // A copy of Keystrel set up without a service has no dealer of ranked races and never connects.
    readonly property string rankedHelp: model.hasRankedDealer
        ? qsTr("Ranked races need your account on Keystrel: sign in, or wait until the server can be reached")
        : qsTr("This copy of Keystrel works offline: ranked races need an account on a Keystrel service, which this copy is not set up to reach")
    // The captions drop their shortcut texts together when the full ones do not fit.
    // The labels are the buttons' content items, which take no id of their own (they are deferred).
    readonly property real fullButtonsWidth: ((newButton.contentItem as ActionLabel)?.fullWidth ?? 0)
                                             + ((repeatButton.contentItem as ActionLabel)?.fullWidth ?? 0)
                                             + ((modeButton.contentItem as ActionLabel)?.fullWidth ?? 0)
                                             + 3 * (newButton.leftPadding + newButton.rightPadding)
                                             + settingsButton.implicitWidth + styleButton.implicitWidth
                                             + 4 * buttons.spacing
    readonly property real ratingWidth: rating.item ? (rating.item as Item).implicitWidth : 0
    readonly property real buttonsRoom: width - (rating.active && width >= minButtonsWidth + spacing + ratingWidth
                                                  ? spacing + ratingWidth : 0)
    readonly property bool compactCaptions: width > 0 && buttonsRoom < fullButtonsWidth

    minButtonsWidth: 540
    spacing: 12

    // Return starts a new session once the run takes no more input, outside an album.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !root.model.acceptsInput && !root.hasAlbumStep
        context: Qt.WindowShortcut
        onActivated: root.model.newSession()
    }

    Row {
        id: buttons
        objectName: "actionButtons"
        spacing: 10

        KitButton {
            id: newButton
            objectName: "newSessionButton"
            prominent: !root.hasAlbumStep
            enabled: !root.hasAlbumStep
            text: qsTr("New Session")
            contentItem: ActionLabel {
                title: newButton.text
                systemImage: LayoutMirroring.enabled ? "arrow.backward" : "arrow.forward"
                shortcut: UiKit.appShortcutText("newText")
                compact: root.compactCaptions
                color: newButton.prominent ? "white" : ColorTokens.label
            }
            onClicked: root.model.newSession()
            HoverScaleModifier { maxGrowth: 4 }
        }
        KitButton {
            id: repeatButton
            objectName: "repeatButton"
            text: qsTr("Repeat")
            contentItem: ActionLabel {
                title: repeatButton.text
                systemImage: "arrow.counterclockwise"
                shortcut: UiKit.appShortcutText("repeatText")
                compact: root.compactCaptions
            }
            onClicked: root.model.repeatSession()
            HoverScaleModifier { maxGrowth: 4 }
        }
        // A disabled button takes no pointer: the explanation hangs on the hover of the place around it.
        Item {
            implicitWidth: modeButton.implicitWidth
            implicitHeight: modeButton.implicitHeight
            ToolTip.visible: modeHover.hovered && ToolTip.text !== ""
            ToolTip.text: !root.isRankedMode && !root.model.canRace ? root.rankedHelp : ""
            ToolTip.delay: 600

            HoverHandler { id: modeHover }

            KitButton {
                id: modeButton
                objectName: "modeButton"
                text: root.isRankedMode ? qsTr("Switch to Practice") : qsTr("Switch to Ranked")
                enabled: !(!root.isRankedMode && !root.model.canRace) && !root.hasAlbumStep
                contentItem: ActionLabel {
                    title: modeButton.text
                    emoji: root.isRankedMode ? "laptop" : "globeShowingAmericas"
                    shortcut: UiKit.appShortcutText("switchMode")
                    compact: root.compactCaptions
                }
                onClicked: root.model.switchMode()
                Accessible.description: parent.ToolTip.text
                HoverScaleModifier { maxGrowth: 4 }
            }
        }
        Item {
            implicitWidth: settingsButton.implicitWidth
            implicitHeight: settingsButton.implicitHeight
            enabled: !root.model.isRankedRace && !root.isRankedMode

            KitButton {
                id: settingsButton
                objectName: "settingsButton"
                text: qsTr("Practice Settings")
                leftPadding: 12
                rightPadding: 12
                contentItem: SymbolImage { name: "gearshape"; color: ColorTokens.label; implicitWidth: 16; implicitHeight: 16 }
                Accessible.name: text
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Practice settings")
                ToolTip.delay: 600
                onClicked: settingsPopup.opened ? settingsPopup.close() : settingsPopup.open()
                HoverScaleModifier { maxGrowth: 4 }
            }
        }
        KitButton {
            id: styleButton
            objectName: "textStyleButton"
            text: qsTr("Text Style")
            leftPadding: 12
            rightPadding: 12
            contentItem: SymbolImage { name: "textformat.size"; color: ColorTokens.label; implicitWidth: 16; implicitHeight: 16 }
            Accessible.name: text
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Font, size, cursor and sound")
            ToolTip.delay: 600
            onClicked: stylePopup.opened ? stylePopup.close() : stylePopup.open()
            HoverScaleModifier { maxGrowth: 4 }
        }
    }

    Loader {
        id: rating
        objectName: "ratingControl"
        visible: active
        active: root.model.rating !== null && root.model.phase === "finished"
        sourceComponent: RateSessionControl { rating: root.model.rating } // qmllint disable unqualified
    }

    T.Popup {
        id: settingsPopup
        objectName: "settingsPopup"
        parent: settingsButton
        y: settingsButton.height + 6
        // Kept inside the window, moved up where the page leaves no room below the button.
        margins: 8
        padding: 0
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onClosed: root.popupClosed()
        implicitWidth: contentItem.implicitWidth
        implicitHeight: contentItem.implicitHeight
        background: Rectangle { radius: 12; color: ColorTokens.textBackground; border.color: ColorTokens.cardStroke }
        // Made anew at each opening from the options in force.
        contentItem: Loader {
            active: settingsPopup.opened
            sourceComponent: PracticeSettingsForm {
                options: root.model.options // qmllint disable unqualified
                canChooseTextLength: root.model.canChooseTextLength // qmllint disable unqualified
                focus: true
                onApply: options => {
                    root.model.applyOptions(options)
                    settingsPopup.close()
                }
            }
        }
    }

    T.Popup {
        id: stylePopup
        objectName: "textStylePopup"
        parent: styleButton
        y: styleButton.height + 6
        margins: 8
        padding: 0
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onClosed: root.popupClosed()
        implicitWidth: contentItem.implicitWidth
        implicitHeight: contentItem.implicitHeight
        background: Rectangle { radius: 12; color: ColorTokens.textBackground; border.color: ColorTokens.cardStroke }
        contentItem: Loader {
            active: stylePopup.opened
            sourceComponent: TextStyleForm {
                target: root.model // qmllint disable unqualified
                languageCode: root.model.languageCode // qmllint disable unqualified
            }
        }
    }
}
