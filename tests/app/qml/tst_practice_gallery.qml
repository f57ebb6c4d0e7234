import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Practice
import Keystrel.PracticeFixtures

// The practice page in every phase of a run and in its ranked, album and empty states, drawn in the light
// and the dark appearance from real practice models. Under Xvfb (not offscreen) the pictures show what
// the software renderer shows the user; set KEYSTREL_GALLERY to a folder to keep them.
Item {
    id: root
    width: 1100
    height: 1900

    Rectangle {
        anchors.fill: parent
        color: ColorTokens.windowBackground
    }

    Component {
        id: pageComponent
        PracticeView {
            width: root.width
            height: root.height
        }
    }

    // The page as the Arabic interface holds it: mirrored from far above.
    Component {
        id: mirroredPage
        Item {
            id: holder
            property bool mirrored
            property var pageModel
            property alias page: page
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            PracticeView {
                id: page
                width: root.width
                height: root.height
                model: holder.pageModel
            }
        }
    }

    TestCase {
        name: "PracticeGallery"
        when: windowShown

        // What each state must show, by the objectName of a part of the page.
        readonly property var states: [
            { state: "ready", shows: ["typingBox", "keyboard"], hides: ["results", "timeOver", "scrollHint"] },
            { state: "startingLights", shows: ["startingLights"], hides: ["results"] },
            { state: "running", shows: ["typingBox"], hides: ["scrollHint"] },
            { state: "mistake", shows: ["typingBox"], hides: [] },
            { state: "finished", shows: ["results", "scrollHint", "heatmapInsights"], hides: ["typingBox", "keyboard"] },
            { state: "timedOut", shows: ["timeOver"], hides: ["results", "typingBox"] },
            { state: "ranked", shows: ["competitorRow", "typistLane"], hides: ["sectorTiming"] },
            // Nothing of a race shows before one is dealt.
            { state: "dealing", shows: ["typingBox"], hides: ["typistLane"] },
            { state: "rankedFailure", shows: ["rankedFailure"], hides: ["typistLane"] },
            // A finished run leaves nothing of itself under the failure but its text.
            { state: "rankedFailureAfterRun", shows: ["rankedFailure"], hides: ["results", "heatmapInsights", "scrollHint", "typistLane"] },
            { state: "ghost", shows: ["ghostLane"], hides: [] },
            { state: "album", shows: ["albumBar"], hides: ["albumBanner"] },
            { state: "albumPassed", shows: ["albumBar", "albumBanner"], hides: [] },
            { state: "empty", shows: ["noTexts"], hides: [] }
        ]

        function visibleItem(page, name) {
            const item = findChild(page, name)
            return item !== null && item.visible && (item.active === undefined || item.active)
        }

        function test_drawsEveryStateInLightAndDark() {
            for (const dark of [false, true]) {
                Appearance.isDark = dark
                for (const entry of states) {
                    const page = createTemporaryObject(pageComponent, root,
                                                       { model: PracticeFixtures.model(entry.state) })
                    verify(page !== null, entry.state)
                    waitForRendering(page)
                    for (const name of entry.shows)
                        verify(visibleItem(page, name), entry.state + " shows " + name)
                    for (const name of entry.hides)
                        verify(!visibleItem(page, name), entry.state + " hides " + name)
                    if (galleryFolder !== "") {
                        wait(600)
                        grabImage(root).save(galleryFolder + "/practice-" + entry.state + "-"
                                             + (dark ? "dark" : "light") + ".png")
                    }
                    page.destroy()
                }
            }
            Appearance.isDark = false
        }

        // Building the results takes longer than a frame: the run's last keystroke is drawn first.
        function test_theResultsComeInTheFrameAfterTheLastKeystroke() {
            const page = createTemporaryObject(pageComponent, root, { model: PracticeFixtures.model("running") })
            waitForRendering(page)
            const results = findChild(page, "results")
            let box = page.model.boxValue
            for (const character of "ter than anyone expected. By evening the waves were breaking over the harbour wall.")
                box = page.model.handleInput(box + character)
            compare(page.model.phase, "finished")
            verify(!results.visible)
            tryVerify(() => results.visible)
            verify(findChild(results, "noMistakesBanner") !== null)
            tryVerify(() => findChild(findChild(page, "scrollHint"), "host").opacity < 0.9, 1500, "the hint fades")
        }

        function test_theResultHintPulsesOnlyOnceShown() {
            for (const entry of [{ state: "running", pulses: false }, { state: "finished", pulses: true }]) {
                const page = createTemporaryObject(pageComponent, root, { model: PracticeFixtures.model(entry.state) })
                waitForRendering(page)
                const hint = findChild(page, "scrollHint")
                compare(findChild(hint, "fade").running, entry.pulses, entry.state)
                compare(findChild(hint, "drop").running, entry.pulses, entry.state)
                if (entry.pulses)
                    tryVerify(() => findChild(hint, "host").opacity < 0.9, 1500, "the hint fades")
            }
        }

        // The word card never covers its word: below a word of the upper half and above one of the lower
        // half, on the other side when it only fits there, else on the side with more room; it may reach
        // beyond the text area as far as the page shows.
        function test_theWordCardNeverCoversItsWord() {
            const page = createTemporaryObject(pageComponent, root, { model: PracticeFixtures.model("finished") })
            const panel = findChild(page, "practiceText").parent
            for (const entry of [
                     { frameY: 10, height: 280, card: 230, above: 0, below: 0, y: 44 },    // below, with room
                     { frameY: 240, height: 280, card: 230, above: 0, below: 0, y: 6 },    // above, with room
                     { frameY: 130, height: 280, card: 230, above: 0, below: 0, y: -104 }, // fits neither: more room above
                     { frameY: 120, height: 280, card: 230, above: 0, below: 110, y: 154 }, // the page below has room
                     { frameY: 30, height: 280, card: 230, above: 300, below: 0, y: -204 }, // fits only above
                     { frameY: 20, height: 150, card: 230, above: 0, below: 0, y: 54 },    // taller than the area: below, more room
                     { frameY: 100, height: 150, card: 230, above: 300, below: 0, y: -134 }]) { // lower half, room above the area
                const place = panel.cardPosition(Qt.rect(40, entry.frameY, 60, 30), 800, entry.height, entry.card,
                                                 entry.above, entry.below)
                compare(place.y, entry.y, JSON.stringify(entry))
                verify(place.y >= entry.frameY + 30 || place.y + entry.card <= entry.frameY, JSON.stringify(entry))
            }
        }

        function test_theNewSessionArrowPointsTheWayTheReadingGoes() {
            for (const [mirrored, symbol] of [[false, "arrow.forward"], [true, "arrow.backward"]]) {
                const page = createTemporaryObject(pageComponent, root, { model: PracticeFixtures.model("ready") })
                page.LayoutMirroring.childrenInherit = true
                page.LayoutMirroring.enabled = mirrored
                compare(findChild(page, "newSessionButton").contentItem.systemImage, symbol, "mirrored " + mirrored)
            }
        }

        function test_theTitleAndSubtitleNameTheText() {
            const page = createTemporaryObject(pageComponent, root, { model: PracticeFixtures.model("ready") })
            compare(page.windowTitle, "Harbour Storm")
            compare(page.windowSubtitle, "Mara Lind")
            const empty = createTemporaryObject(pageComponent, root, { model: PracticeFixtures.model("empty") })
            compare(empty.windowTitle, "Practice")
            compare(empty.windowSubtitle, "")
        }

        // The model's text style hands the page's canvas its caret as it is, each style in turn.
        function test_theStylesCaretReachesTheCanvas() {
            const model = PracticeFixtures.model("ready")
            const page = createTemporaryObject(pageComponent, root, { model: model })
            const canvas = findChild(findChild(page, "practiceText"), "canvas")
            for (const shape of [CaretStyle.Block, CaretStyle.Underline, CaretStyle.Line]) {
                model.textStyle.caret = shape
                compare(canvas.caretStyle, shape)
            }
        }

        // The album bar's Next points the way the reading goes: left in Arabic.
        function test_theNextStepsChevronPointsTheWayTheReadingGoes() {
            for (const [mirrored, symbol] of [[false, "chevron.forward"], [true, "chevron.backward"]]) {
                const holder = createTemporaryObject(mirroredPage, root,
                                                     { mirrored: mirrored, pageModel: PracticeFixtures.model("album") })
                waitForRendering(holder)
                compare(findChild(holder.page, "nextChevron").name, symbol)
            }
        }
    }
}
