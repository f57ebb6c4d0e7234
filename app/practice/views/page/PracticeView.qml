import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Keyboard
import Keystrel.Results
import Keystrel.Practice

// The practice page: the live figures on top and, below them, the column in which a run is typed and its
// results are shown: the race lanes, the text, the typing box, the actions, the keyboard, the album step,
// the sector timing, the results and the earlier runs of the text. It keeps no run state of its own.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    required property PracticeModel model
    // The file of an album's cover view for the step bar (its url and size set on it), which the window
    // gives: the albums' module builds on this one. Without it a plain square stands in.
    property url albumCover
    // The file of the list of the text's earlier runs (the progress feature's RacesList), which the window
    // gives: that feature builds on this one.
    property url racesList
    readonly property alias page: page
    // How far down the page the window's toasts start, so that they never cover the live figures, nor the
    // text and the typing box while a run takes input.
    readonly property real toastClearance: Math.max(statusBarHolder.y + statusBarHolder.height, typingBottom)
    // The bottom of the typing box on the page while it shows, as scrolled; 0 otherwise.
    property real typingBottom: 0
    // What the window's title bar shows.
    readonly property string windowTitle: page.title
    readonly property string windowSubtitle: page.subtitle

    Accessible.role: Accessible.Pane
    Accessible.name: windowTitle

    PracticePage {
        id: page
        model: root.model
    }

    PageEntranceModifier {
        id: entrance
        anchors.fill: parent
        isReady: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                id: statusBarHolder
                objectName: "statusBar"
                implicitHeight: statusBar.implicitHeight
                Layout.fillWidth: true
                Layout.maximumWidth: 920
                Layout.alignment: Qt.AlignHCenter
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                Layout.topMargin: 12
                Layout.bottomMargin: 12

                PracticeStatusBar {
                    id: statusBar
                    width: parent.width
                    page: root.page
                }
                EntranceModifier { order: 0 }
            }

            Loader {
                id: pageBody
                objectName: "pageBody"
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: root.model.hasText ? scrollColumn : emptyState
            }
        }
    }

    Component {
        id: emptyState
        ContentUnavailableView {
            objectName: "noTexts"
            title: qsTr("No texts for this length")
            symbol: "text.badge.xmark"
            description: qsTr("Pick another length in the practice settings, or another language.")
        }
    }

    Component {
        id: scrollColumn

        Flickable {
            id: scroll
            objectName: "practiceScroll"
            contentWidth: width
            contentHeight: column.implicitHeight + 28
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: scroll.contentHeight > scroll.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            // Page Up and Page Down scroll a screenful from whichever control of the column has the keyboard
            // and leaves them alone, the typing field included: a Flickable has no keys of its own.
            Keys.onPressed: event => {
                if ((event.key !== Qt.Key_PageDown && event.key !== Qt.Key_PageUp) || event.modifiers !== Qt.NoModifier)
                    return
                const step = (event.key === Qt.Key_PageDown ? 1 : -1) * height * 0.9
                contentY = Math.max(0, Math.min(contentY + step, contentHeight - height))
                event.accepted = true
            }

            function scrollToResults() {
                const target = Math.max(0, Math.min(column.y + results.y, contentHeight - height))
                if (Appearance.motionReduced) {
                    contentY = target
                } else {
                    scrollAnimation.to = target
                    scrollAnimation.restart()
                }
            }

            // Each new run starts with its text in view: one begun from the results further down would
            // otherwise be typed blind.
            Connections {
                target: root.model // qmllint disable unqualified
                function onFocusRequestChanged() {
                    scrollAnimation.stop()
                    scroll.contentY = 0
                }
            }

            NumberAnimation {
                id: scrollAnimation
                target: scroll
                property: "contentY"
                duration: 500
                easing.type: Easing.OutCubic
            }

            // The keyboard, hands and all, stays in view below the text, the typing box and the actions:
            // the text gives up its height first, down to its least; then the column closes up and the
            // keyboard shrinks.
            function fixedHeight(spacing) {
                return (rankedBanner.visible ? rankedBanner.implicitHeight + spacing : 0)
                    + lanesHolder.implicitHeight + spacing + spacing
                    + (boxHolder.visible ? boxHolder.implicitHeight + spacing : 0)
                    + actionsHolder.implicitHeight + spacing + 8
            }
            readonly property real fullKeyboardHeight: {
                const keyboard = root.model.keyboard
                const reach = root.model.textStyle.guidance === "full" ? keyboard.handsReach : 1
                return Math.floor(column.width * keyboard.widthFraction(root.model.textStyle.keyboardSize))
                    / keyboard.aspectRatio() * reach
            }
            readonly property bool isTight: keyboardLoader.active
                && height - fixedHeight(16) - panel.minimumHeight < fullKeyboardHeight
            readonly property real keyboardRoom: height - fixedHeight(column.spacing)
            readonly property real keyboardHeight: keyboardLoader.item
                ? (keyboardLoader.item as Item).implicitHeight + keyboardLoader.overhang : 0

            Binding {
                target: root // qmllint disable unqualified
                property: "typingBottom"
                value: boxHolder.visible ? pageBody.y + column.y + boxHolder.y + boxHolder.height + 8 - scroll.contentY : 0 // qmllint disable unqualified
                restoreMode: Binding.RestoreNone
            }

            CapsLockTracking {
                id: capsLock
                active: true
            }
            Binding {
                target: root.model // qmllint disable unqualified
                property: "capsLock"
                value: capsLock.capsLock
                restoreMode: Binding.RestoreNone
            }

            ColumnLayout {
                id: column
                x: Math.max(28, (scroll.width - 920) / 2)
                width: Math.min(920, scroll.width - 56)
                spacing: scroll.isTight ? 8 : 16

                Banner {
                    id: rankedBanner
                    objectName: "rankedFailure"
                    visible: root.model.rankedFailure !== "" // qmllint disable unqualified
                    severity: "error"
                    title: qsTr("The ranked race could not start")
                    message: root.model.rankedFailure // qmllint disable unqualified
                    Layout.fillWidth: true

                    Row {
                        spacing: 8
                        StandardButtonStyle { text: qsTr("Try Again"); onClicked: root.model.newSession() } // qmllint disable unqualified
                        StandardButtonStyle { text: qsTr("Practice Instead"); onClicked: root.model.switchMode() } // qmllint disable unqualified
                    }
                }

                Item {
                    id: lanesHolder
                    // Nothing of a ranked race shows before one is dealt: not while dealing, not after a failed start.
                    visible: root.model.mode !== "ranked" || (root.model.isRankedRace && !root.model.isDealing && root.model.rankedFailure === "") // qmllint disable unqualified
                    implicitHeight: lanes.implicitHeight
                    Layout.fillWidth: true
                    RaceTracks { id: lanes; width: parent.width; model: root.model } // qmllint disable unqualified
                    EntranceModifier { order: 1 }
                }

                Item {
                    implicitHeight: panel.implicitHeight
                    Layout.fillWidth: true
                    z: 1
                    TypingPanel {
                        id: panel
                        width: parent.width
                        height: implicitHeight
                        model: root.model // qmllint disable unqualified
                        page: root.page // qmllint disable unqualified
                        containerHeight: scroll.height
                        viewport: scroll
                        heightLimit: keyboardLoader.active ? scroll.keyboardRoom - scroll.keyboardHeight
                                                           : Infinity
                    }
                    EntranceModifier { order: 2 }
                }

                // Right under the text, where the eyes are when a run ends, above the figures below the fold.
                SaveFailureBanner {
                    objectName: "saveFailureBanner"
                    model: root.model // qmllint disable unqualified
                    Layout.fillWidth: true
                }

                // The run is stored, but only until the app quits.
                Banner {
                    objectName: "notSavedBanner"
                    visible: root.model.hasOutcome && root.model.keepsRunsOnlyInMemory // qmllint disable unqualified
                    severity: "warning"
                    title: qsTr("This run is not saved")
                    message: root.model.inMemoryReason // qmllint disable unqualified
                    Layout.fillWidth: true
                }

                HeatmapInsights {
                    objectName: "heatmapInsights"
                    visible: root.model.showsHeatmap // qmllint disable unqualified
                    analysis: page.analysis // qmllint disable unqualified
                    opacity: visible ? 1 : 0
                    Behavior on opacity { enabled: !Appearance.motionReduced; NumberAnimation { duration: 200 } }
                    Layout.fillWidth: true
                }

                Item {
                    id: boxHolder
                    objectName: "typingBox"
                    visible: root.model.acceptsInput || root.model.isDealing // qmllint disable unqualified
                    implicitHeight: box.implicitHeight
                    Layout.fillWidth: true
                    TypingBox { id: box; width: parent.width; model: root.model; page: root.page } // qmllint disable unqualified
                    EntranceModifier { order: 3 }
                }

                Item {
                    id: actionsHolder
                    implicitHeight: actions.implicitHeight
                    Layout.fillWidth: true
                    PracticeActions {
                        id: actions
                        width: parent.width
                        model: root.model // qmllint disable unqualified
                        onPopupClosed: box.field.forceActiveFocus(Qt.PopupFocusReason)
                    }
                    EntranceModifier { order: 4 }
                }

                ScrollToResultHint {
                    objectName: "scrollHint"
                    visible: root.model.phase === "finished" // qmllint disable unqualified
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    onActivated: scroll.scrollToResults()
                }

                Loader {
                    id: keyboardLoader
                    objectName: "keyboard"
                    active: root.model.showsKeyboard // qmllint disable unqualified
                    visible: active
                    Layout.fillWidth: true
                    // The hands' palms reach below the bottom row of keys.
                    property real overhang: 0
                    Layout.bottomMargin: overhang
                    sourceComponent: Item {
                        implicitHeight: keyboard.implicitHeight
                        Binding {
                            target: keyboardLoader // qmllint disable unqualified
                            property: "overhang"
                            value: keyboard.handsOverhang
                        }
                        OnScreenKeyboard {
                            id: keyboard
                            objectName: "onScreenKeyboard"
                            width: parent.width
                            height: implicitHeight
                            model: root.model.keyboard // qmllint disable unqualified
                            sizePercent: root.model.textStyle.keyboardSize // qmllint disable unqualified
                            showsFingers: root.model.textStyle.guidance === "full" // qmllint disable unqualified
                            maximumHeight: scroll.keyboardRoom - panel.minimumHeight // qmllint disable unqualified
                        }
                        EntranceModifier { order: 5 }
                    }
                }

                Loader {
                    objectName: "albumBar"
                    active: page.hasAlbumStep // qmllint disable unqualified
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: PracticeAlbumBar {
                        model: root.model // qmllint disable unqualified
                        step: page.albumStep // qmllint disable unqualified
                        coverView: root.albumCover // qmllint disable unqualified
                    }
                }

                AlbumAttemptBanner {
                    objectName: "albumBanner"
                    banner: page.attemptBanner // qmllint disable unqualified
                    shown: root.model.phase === "finished" // qmllint disable unqualified
                    Layout.fillWidth: true
                }

                Item {
                    implicitHeight: telemetryRow.implicitHeight
                    Layout.fillWidth: true
                    PracticeTelemetryRow { id: telemetryRow; width: parent.width; model: root.model; page: root.page } // qmllint disable unqualified
                    EntranceModifier { order: 6 }
                }

                ResultBanner {
                    objectName: "timeOver"
                    visible: root.model.phase === "timedOut" // qmllint disable unqualified
                    emoji: "cryingFace"
                    title: qsTr("Time is Over!!")
                    message: qsTr("You haven't completed the session in time! But don't worry keep trying and you will crash next time!!!")
                    Layout.fillWidth: true
                }

                PracticeResults {
                    id: results
                    objectName: "results"
                    model: root.model // qmllint disable unqualified
                    page: root.page // qmllint disable unqualified
                    Layout.fillWidth: true
                }

                Item {
                    implicitHeight: races.implicitHeight
                    Layout.fillWidth: true
                    PracticeSection {
                        id: races
                        width: parent.width
                        title: qsTr("Your Races")
                        Loader {
                            width: parent.width
                            Component.onCompleted: setSource(root.racesList, { // qmllint disable unqualified
                                races: Qt.binding(() => page.races),
                                bestTimeTicks: Qt.binding(() => page.bestTimeTicks),
                                currentRaceID: Qt.binding(() => page.currentRaceID)
                            })
                        }
                    }
                    EntranceModifier { order: 7 }
                }
            }

            // Over the top of the column, while typing with the hands guiding.
            Loader {
                objectName: "floatingHands"
                active: root.model.textStyle.showsFloatingHands && root.model.acceptsInput // qmllint disable unqualified
                x: column.x
                y: 24
                z: 2
                width: column.width
                sourceComponent: FloatingHands {
                    model: root.model.keyboard // qmllint disable unqualified
                    leftHandX: root.model.textStyle.leftHandX // qmllint disable unqualified
                    leftHandY: root.model.textStyle.leftHandY // qmllint disable unqualified
                    rightHandX: root.model.textStyle.rightHandX // qmllint disable unqualified
                    rightHandY: root.model.textStyle.rightHandY // qmllint disable unqualified
                    handScale: root.model.textStyle.handScale // qmllint disable unqualified
                    onHandMoved: (side, x, y) => root.model.placeHand(side, x, y)
                    onScaleRequested: scale => page.scaleHands(scale)
                }
            }
        }
    }
}
