import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress

// The progress screen: one scrolling column of cards, all fed by the progress model. Showing the page, and
// changing the practice language while it shows, loads the model again; a failed load shows a banner with
// "Retry" above the cards.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    property ProgressModel model
    // What the cards show without a model: nothing loaded, no hands measured.
    property weeklyPractice noWeek
    property trainingDay noTrainingDay
    property handSpeeds noHands
    // Page width from which the padded content stops growing and is centred.
    readonly property real maximumContentWidth: 1280

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Progress")

    Component.onCompleted: if (model) model.load()
    Component.onDestruction: if (model) model.cancelLoad()

    Connections {
        target: root.model
        function onLanguageChanged() { root.model.load() }
    }

    RaceHistorySaveDialog {
        id: saveDialog
        fileExists: file => root.model.saver.fileExists(file)
        onFileChosen: file => root.model.saver.chooseFile(file)
        onChoiceCancelled: root.model.saver.cancelChoice()
    }
    Connections {
        target: root.model ? root.model.saver : null
        function onFileDialogRequested(fileName, folder) { saveDialog.ask(fileName, folder) }
    }

    ScrollView {
        id: scroll
        readonly property PageScrollKeys pageKeys: PageScrollKeys { flickable: scroll.contentItem as Flickable }
        Keys.onPressed: event => pageKeys.handle(event)
        objectName: "scroll"
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        PageEntranceModifier {
            id: entrance
            width: scroll.availableWidth
            implicitHeight: column.implicitHeight + 56

            // The cards rise into place one after another; the modifiers stand apart from the layouts.
            Item {
                EntranceModifier { target: weeklyCard; order: 0 }
                EntranceModifier { target: speedSection.item as Item; order: 1 }
                EntranceModifier { target: trainingCard; order: 2 }
                EntranceModifier { target: wordsCard; order: 3 }
                EntranceModifier { target: charactersCard; order: 4 }
                EntranceModifier { target: pairsCard; order: 5 }
                EntranceModifier { target: handsCard; order: 6 }
                EntranceModifier { target: rowsCard; order: 7 }
                EntranceModifier { target: historyCard; order: 8 }
            }

            ColumnLayout {
                id: column
                objectName: "sections"
                x: Math.max(28, (parent.width - root.maximumContentWidth) / 2 + 28)
                y: 28
                width: Math.min(parent.width, root.maximumContentWidth) - 56
                spacing: 20

                ColumnLayout {
                    spacing: 4
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: pageTitle.text + ", " + subtitle.text + ". " + intro.text

                    RoleText {
                        id: pageTitle
                        role: "title"
                        text: qsTr("Progress")
                        Accessible.ignored: true
                    }
                    RoleText {
                        id: subtitle
                        objectName: "languageName"
                        role: "caption"
                        text: root.model ? root.model.languageName : ""
                        Accessible.ignored: true
                    }
                    RoleText {
                        id: intro
                        role: "body"
                        tint: ColorTokens.secondaryLabel
                        text: qsTr("In-depth insights into your typing performance.")
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        Accessible.ignored: true
                    }
                }

                Banner {
                    objectName: "failureBanner"
                    visible: root.model !== null && root.model.failedToLoad
                    severity: "error"
                    title: qsTr("Some of your progress could not be loaded")
                    Layout.fillWidth: true

                    StandardButtonStyle {
                        objectName: "retryButton"
                        text: qsTr("Retry")
                        onClicked: root.model.reload()
                    }
                }

                WeeklyPracticeCard {
                    id: weeklyCard
                    weekly: root.model ? root.model.weekly : root.noWeek
                    canGoBack: root.model !== null && root.model.canGoToPreviousWeek
                    canGoForward: root.model !== null && root.model.canGoToNextWeek
                    onStepped: by => root.model.moveWeek(by)
                    Layout.fillWidth: true
                }

                Loader {
                    id: speedSection
                    objectName: "speedSection"
                    active: root.model !== null && root.model.speed.isValid
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: SpeedProgressCards {
                        width: parent ? parent.width : 0
                        speed: root.model.speed // qmllint disable unqualified
                    }
                }

                CardGridLayout {
                    objectName: "widgetGrid"
                    columns: 2
                    minColumnWidth: 350
                    spacing: 20
                    mirrored: LayoutMirroring.enabled
                    Layout.fillWidth: true

                    TrainingTimeCard {
                        id: trainingCard
                        trainingDay: root.model ? root.model.trainingDay : root.noTrainingDay
                        canGoBack: root.model !== null && root.model.canGoToPreviousDay
                        canGoForward: root.model !== null && root.model.canGoToNextDay
                        onStepped: by => root.model.moveDay(by)
                    }
                    SpeedDropWordsCard {
                        id: wordsCard
                        words: root.model ? root.model.wordDrops : []
                        runs: root.model ? root.model.keystrokeRuns : 0
                        onPractice: word => root.model.practiceWord(word)
                    }
                    DelayDonutCard {
                        id: charactersCard
                        kind: "characters"
                        items: root.model ? root.model.slowestCharacters : []
                    }
                    DelayDonutCard {
                        id: pairsCard
                        kind: "pairs"
                        items: root.model ? root.model.slowestPairs : []
                    }
                    HandBalanceCard {
                        id: handsCard
                        hands: root.model ? root.model.hands : root.noHands
                    }
                    KeyboardRowsCard {
                        id: rowsCard
                        rows: root.model ? root.model.rows : []
                    }
                }

                RaceHistoryCard {
                    id: historyCard
                    races: root.model ? root.model.filteredHistory : []
                    historyShown: root.model ? root.model.historyShown : 0
                    historyFilters: root.model ? root.model.historyFilters : []
                    historyFilter: root.model ? root.model.historyFilter : "all"
                    isExportingHistory: root.model !== null && root.model.isExportingHistory
                    onFilterChosen: filter => root.model.historyFilter = filter
                    onExportRequested: root.model.exportHistory()
                    onMoreRequested: root.model.showMoreHistory()
                    Layout.fillWidth: true
                }
            }
        }
    }
}
