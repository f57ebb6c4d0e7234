import QtQuick
import Keystrel.Practice

// Everything the shell asks of the practice model, in one place. Without a model (before the practice
// feature is part of the window) it reads as practice mode with no album step, no race and no language
// choice, and its commands only show the practice screen.
QtObject {
    id: bridge

    property PracticeModel model: null

    readonly property bool hasModel: model !== null
    readonly property bool hasAlbumStep: hasModel && model.hasAlbumStep
    readonly property bool isRanked: hasModel && model.mode === "ranked"
    readonly property bool canRace: hasModel && model.canRace
    readonly property bool canGoToPreviousStep: hasModel && model.canGoToPreviousStep
    readonly property bool canGoToNextStep: hasModel && model.canGoToNextStep
    // Whether the model was given a ranked-race dealer; it tells so only once it can deal.
    readonly property bool hasRankedDealer: hasModel && model.hasRankedDealer
    // The current practice language and the built-in ones, each a map with code and name.
    readonly property string languageCode: hasModel ? model.languageCode : ""
    readonly property string languageName: hasModel ? model.languageName : ""
    readonly property var languages: hasModel ? model.languages : []

    function newSession() { if (hasModel) model.newSession() }
    function repeatSession() { if (hasModel) model.repeatSession() }
    function switchMode() { if (hasModel) model.switchMode() }
    function goToPreviousStep() { if (hasModel) model.goToPreviousStep() }
    function goToNextStep() { if (hasModel) model.goToNextStep() }
    function changeLanguage(code) { if (hasModel) model.changeLanguage(code) }
    // Written by the window, only when the value changes.
    function setCanRace(value) { if (hasModel && model.canRace !== value) model.canRace = value }
}
