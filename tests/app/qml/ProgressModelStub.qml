import QtQuick
import Keystrel.Progress
import Keystrel.ProgressFixtures

// The progress model's properties that the cards read, set by each test.
QtObject {
    property weeklyPractice weekly
    property bool canGoToPreviousWeek: false
    readonly property bool canGoToNextWeek: weekly.isValid && !weekly.isCurrentWeek
    property trainingDay trainingDay
    property bool canGoToPreviousDay: false
    property bool canGoToNextDay: false
    property var filteredHistory: []
    property int historyShown: 10
    property bool isExportingHistory: false
    property string historyFilter: "all"
    property var historyFilters: [ProgressFixtures.historyFilterOption({ title: "All", value: "all" }),
                                  ProgressFixtures.historyFilterOption({ title: "Ranked", value: "ranked" })]
    property var moves: []
    function moveWeek(by) { moves.push(by) }
    function moveDay(by) { moves.push(by) }
    function showMoreHistory() { historyShown += 10 }
    // With `exportStarts`, an export runs on (and disables the button) as a real one does while its
    // dialog asks.
    property bool exportStarts: false
    function exportHistory() { isExportingHistory = exportStarts }
}
