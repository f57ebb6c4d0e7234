import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Progress
import Keystrel.ProgressFixtures

// The progress page's race history and the runs of a text, over values of the progress model's own types.
Item {
    id: root
    width: 1200
    height: 1000

    // A run practised the day before the tests' moment, with `fields` in place of its own.
    function race(index, fields) {
        return ProgressFixtures.raceRow(Object.assign({
            id: "race" + index, isOffline: index % 2 === 0, textTitle: "Text " + index, wpm: 60, cpm: 300, topWpm: 70,
            minWpm: 40, accuracyText: "97%", accuracyDetailText: "97.35%", hasTime: index !== 1,
            totalTimeTicks: 600000000, timeText: "01:00.000", practicedAt: new Date(2025, 2, 5, 12, 0).getTime(),
            practicedAtText: "yesterday" }, fields))
    }

    Component { id: modelStub; ProgressModelStub {} }
    Component {
        id: historyCard
        RaceHistoryCard {
            property QtObject model
            width: 900
            races: model ? model.filteredHistory : []
            historyShown: model ? model.historyShown : 0
            historyFilters: model ? model.historyFilters : []
            historyFilter: model ? model.historyFilter : "all"
            isExportingHistory: model !== null && model.isExportingHistory
            onFilterChosen: filter => model.historyFilter = filter
            onExportRequested: model.exportHistory()
            onMoreRequested: model.showMoreHistory()
        }
    }
    Component { id: racesList; RacesList { width: 900 } }
    Component {
        id: saveDialog
        RaceHistorySaveDialog {
            id: wiredDialog
            property QtObject saver
            fileExists: file => saver.fileExists(file)
            onFileChosen: file => saver.chooseFile(file)
            onChoiceCancelled: saver.cancelChoice()
            Connections {
                target: wiredDialog.saver
                function onFileDialogRequested(fileName, folder) { wiredDialog.ask(fileName, folder) }
            }
        }
    }
    Component {
        id: saverStub
        QtObject {
            property int cancels: 0
            property var chosen: []
            // The files there already.
            property var existing: []
            signal fileDialogRequested(string fileName, url folder)
            function cancelChoice() { ++cancels }
            function chooseFile(file) { chosen.push(String(file)) }
            function fileExists(file) { return existing.indexOf(String(file)) >= 0 }
        }
    }

    TestCase {
        name: "ProgressHistory"
        when: windowShown

        function test_theHistoryPagesByTenAndExportsOnlyRows() {
            const races = []
            for (let i = 0; i < 11; ++i)
                races.push(race(i))
            const model = createTemporaryObject(modelStub, root, { filteredHistory: races })
            const card = createTemporaryObject(historyCard, root, { model: model })
            compare(card.shown, 10)
            verify(findChild(card, "exportButton").enabled)
            const more = findChild(card, "showMoreButton")
            verify(more.visible)
            mouseClick(more)
            compare(card.shown, 11)
            verify(!more.visible)

            model.filteredHistory = races.slice(0, 10)
            model.historyShown = 10
            verify(!more.visible)
            model.isExportingHistory = true
            verify(!findChild(card, "exportButton").enabled)

            const empty = createTemporaryObject(historyCard, root, { model: createTemporaryObject(modelStub, root) })
            verify(findChild(empty, "emptyState").visible)
            verify(!findChild(empty, "exportButton").enabled)
        }

        // Every row stands below the one before it, and the card grows with them, however the rows change;
        // also where the page's layout gives the card its width only after the rows were made.
        function test_theHistoryLaysOutItsRowsWheneverTheyChange() {
            const model = createTemporaryObject(modelStub, root, { filteredHistory: [race(0), race(1), race(2)] })
            const card = createTemporaryObject(historyCard, root, { model: model, width: 0 })
            card.width = 900
            const rows = findChild(card, "rows")
            const positions = () => Array.from(rows.children).filter(child => child.modelData !== undefined)
                                         .map(child => child.mapToItem(card, 0, 0).y)
            const laidOut = count => {
                const tops = positions()
                if (tops.length !== count)
                    return false
                for (let i = 1; i < tops.length; ++i) {
                    if (!(tops[i] >= tops[i - 1] + 30))
                        return false
                }
                return card.height >= tops[tops.length - 1] - tops[0] + 30 * 2
            }
            tryVerify(() => laidOut(3), 1000, "three rows: " + positions())
            const first = card.height
            model.filteredHistory = [race(3), race(0), race(1), race(2)]
            tryVerify(() => laidOut(4), 1000, "four rows: " + positions())
            verify(card.height > first)
            model.historyFilter = "ranked"
            model.filteredHistory = [race(1), race(3)]
            tryVerify(() => laidOut(2), 1000, "two rows: " + positions())
            model.filteredHistory = [race(3), race(0), race(1), race(2), race(4)]
            tryVerify(() => laidOut(5), 1000, "five rows: " + positions())
        }

        // In a right-to-left layout the rows' chevrons point the way the rows read.
        function test_theChevronsPointTheWayTheRowsRead() {
            const list = createTemporaryObject(racesList, root, { races: [race(0)] })
            const found = []
            const collect = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    if (item.children[i].objectName === "chevron")
                        found.push(item.children[i])
                    collect(item.children[i])
                }
            }
            const chevrons = () => {
                found.length = 0
                collect(list)
                return Array.from(new Set(found.map(chevron => chevron.name)))
            }
            compare(chevrons(), ["chevron.forward"])
            list.LayoutMirroring.enabled = true
            list.LayoutMirroring.childrenInherit = true
            compare(chevrons(), ["chevron.backward"])
        }

        function test_theExportButtonTakesTheKeyboardBackAfterAnExport() {
            const model = createTemporaryObject(modelStub, root, { filteredHistory: [race(0)], exportStarts: true })
            const card = createTemporaryObject(historyCard, root, { model: model })
            const button = findChild(card, "exportButton")
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(!button.enabled)
            verify(!button.activeFocus)
            model.isExportingHistory = false
            verify(button.activeFocus)
            verify(button.visualFocus)
        }

        function test_theRunsOfATextTellTheirTimesFromTheListsMoment() {
            const practiced = new Date(2025, 2, 6, 15, 0)
            const races = [race(0, { practicedAt: practiced.getTime() }), race(1)]
            const list = createTemporaryObject(racesList, root, { races: races })
            list.now = new Date(2025, 2, 6, 15, 2)
            const rows = findChild(list, "rows")
            compare(rows.children[0].children[0].practicedAtText, "2 minutes ago")
            compare(rows.children[1].children[0].practicedAtText, "yesterday")
            list.now = new Date(2025, 2, 6, 15, 5)
            compare(rows.children[0].children[0].practicedAtText, "5 minutes ago")
            // New runs are told from a moment after them.
            list.races = [race(2, { practicedAt: Date.now() })].concat(races)
            compare(rows.children[0].children[0].practicedAtText, "now")
        }

        function test_aRunKeptOnlyInMemorySaysItIsNotSaved() {
            const list = createTemporaryObject(racesList, root, {
                races: [race(0, { keptOnlyInMemory: true }), race(2)] })
            const rows = findChild(list, "rows")
            const marks = [0, 1].map(index => findChild(rows.children[index].children[0], "notSaved"))
            verify(marks[0].visible)
            compare(marks[0].text, "Not saved")
            verify(!marks[1].visible)
            verify(findChild(rows.children[0].children[0], "raceButton").Accessible.name.endsWith(", Not saved"))
        }

        // The best is kept in the sector clock's total, a moment longer than the typing clock's total time
        // that the row shows, so the row is matched by the former.
        function test_marksTheRunWhoseSectorTotalIsTheTextsBest() {
            const races = [race(0, { totalTimeTicks: 28094144, bestComparedTicks: 28095603 }),
                           race(2, { totalTimeTicks: 28095603, bestComparedTicks: 28097000 })]
            const list = createTemporaryObject(racesList, root, { races: races, bestTimeTicks: 28095603 })
            const rows = findChild(list, "rows")
            compare(rows.children[0].children[0].isBest, true)
            compare(rows.children[1].children[0].isBest, false)
        }

        function test_theMenusStandStillWhileTheExportAsksWhereToSave() {
            const saver = createTemporaryObject(saverStub, root)
            const dialog = createTemporaryObject(saveDialog, root, { saver: saver })
            saver.fileDialogRequested("races.csv", "file:///tmp")
            verify(ModalSheets.isOpen)
            dialog.reject()
            verify(!ModalSheets.isOpen)
            // A page that goes away while the dialog asks lets go of the menus too.
            saver.fileDialogRequested("races.csv", "file:///tmp")
            verify(ModalSheets.isOpen)
            dialog.destroy()
            tryVerify(() => !ModalSheets.isOpen)
            compare(saver.cancels, 2)
        }

        // A file there already is replaced only once the user says so; declining goes back to the dialog.
        function test_anExistingFileIsReplacedOnlyWhenTheUserSaysSo() {
            const saver = createTemporaryObject(saverStub, root, { existing: ["file:///tmp/races.csv"] })
            const dialog = createTemporaryObject(saveDialog, root, { saver: saver })
            const question = dialog.replaceQuestion
            saver.fileDialogRequested("races.csv", "file:///tmp")
            dialog.dialog.accept()
            tryVerify(() => question.opened)
            compare(saver.chosen, [])
            verify(ModalSheets.isOpen)
            compare(question.contentItem.title,
                    "“races.csv” already exists. Do you want to replace it?")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !question.visible)
            tryVerify(() => dialog.dialog.visible, 2000, "back to the dialog")
            compare(String(dialog.dialog.selectedFile), "file:///tmp/races.csv")
            compare(saver.chosen, [])
            compare(saver.cancels, 0)
            dialog.dialog.accept()
            tryVerify(() => question.opened)
            keyClick(Qt.Key_Return)
            compare(saver.chosen, ["file:///tmp/races.csv"])
            verify(!ModalSheets.isOpen)

            // A new name saves at once.
            saver.fileDialogRequested("other.csv", "file:///tmp")
            dialog.dialog.accept()
            compare(saver.chosen, ["file:///tmp/races.csv", "file:///tmp/other.csv"])
            verify(!question.visible)
            verify(!ModalSheets.isOpen)
        }

        // A run takes one line where it fits and two where it does not, its figures under its title; the
        // two lines are made only where they are shown.
        function test_aRunTakesASecondLineOnlyWhereOneDoesNotFit() {
            for (const [width, lines] of [[900, 1], [300, 2]]) {
                const list = createTemporaryObject(racesList, root, { races: [race(0)], width: width })
                const row = findChild(list, "rows").children[0].children[0]
                const narrow = findChild(row, "narrow")
                const wide = findChild(row, "wide")
                tryVerify(() => wide.visible === (lines === 1) && narrow.visible === (lines === 2), 1000, "at " + width)
                const time = findChild(narrow, "time")
                if (lines === 1) {
                    compare(time, null)
                    continue
                }
                const chevron = findChild(narrow, "chevron")
                verify(time.mapToItem(row, 0, 0).y >= chevron.mapToItem(row, 0, 0).y + chevron.height)
                verify(narrow.width <= width)
            }
        }

        // The keyboard reaches a run and opens it as a click does.
        function test_aRunOpensFromTheKeyboardOrAClick() {
            const model = createTemporaryObject(modelStub, root, { filteredHistory: [race(0), race(1)] })
            const card = createTemporaryObject(historyCard, root, { model: model })
            const rows = findChild(card, "rows")
            const first = rows.children[0].children[0]
            const button = findChild(first, "raceButton")
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(button, "focusRing").visible)
            keyClick(Qt.Key_Space)
            verify(first.expanded)
            keyClick(Qt.Key_Tab)
            verify(findChild(rows.children[1].children[0], "raceButton").activeFocus)
            mouseClick(button)
            verify(!first.expanded)
        }

        // Closed rows hold no figure tiles (a list of twenty is built again after every save); an opened
        // row shows its run's six, and closing it lets them go.
        function test_onlyAnOpenRowHoldsItsFigures() {
            const model = createTemporaryObject(modelStub, root, { filteredHistory: [race(0), race(1), race(2)] })
            const card = createTemporaryObject(historyCard, root, { model: model })
            const rows = findChild(card, "rows")
            const row = i => rows.children[i].children[0]
            for (let i = 0; i < 3; ++i)
                compare(findChild(row(i), "totalTimeTile"), null, "row " + i)
            row(0).expanded = true
            const tile = findChild(row(0), "totalTimeTile")
            verify(tile !== null)
            compare(tile.value, "01:00.000")
            tryVerify(() => tile.width > 0 && row(0).implicitHeight > row(2).implicitHeight + tile.height, 1000,
                      "the open row makes room for its tiles")
            compare(findChild(row(1), "totalTimeTile"), null)
            row(1).expanded = true
            compare(findChild(row(1), "totalTimeTile").value, "\u2014")
            row(0).expanded = false
            tryVerify(() => findChild(row(0), "totalTimeTile") === null, 1000, "closing lets the tiles go")
            tryVerify(() => row(0).implicitHeight === row(2).implicitHeight, 1000, "the closed row is a line again")
        }

        function test_anOpenHistoryFollowsTheClockAndKeepsAnOpenRowOpen() {
            const practiced = new Date(2025, 2, 6, 15, 0)
            const model = createTemporaryObject(modelStub, root, {
                filteredHistory: [race(0, { practicedAt: practiced.getTime() }), race(1)] })
            const card = createTemporaryObject(historyCard, root, { model: model })
            const rows = findChild(card, "rows")
            const first = rows.children[0].children[0]
            rows.parent.now = new Date(2025, 2, 6, 15, 2)
            compare(first.practicedAtText, "2 minutes ago")
            first.expanded = true
            rows.parent.now = new Date(2025, 2, 6, 15, 5)
            compare(first.practicedAtText, "5 minutes ago")
            verify(first.expanded)
            compare(rows.children[1].children[0].practicedAtText, "yesterday")
        }
    }
}
