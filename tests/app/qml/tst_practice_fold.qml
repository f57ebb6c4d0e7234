import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Practice
import Keystrel.PracticeFixtures

// The practice page as the main window shows it at its first size and at its least: the status tiles, the
// text, the typing box and the whole keyboard with the hands in view together, before any scrolling, in
// every interface and practice language. The text gives up height before the keyboard shrinks.
Item {
    id: root
    width: 1300
    height: 840

    Component {
        id: pageComponent
        PracticeView {}
    }

    TestCase {
        name: "PracticeFold"
        when: windowShown

        // What the window leaves the page: the sidebar beside it, the menu bar and the toolbar above it.
        readonly property int sidebarWidth: 190
        readonly property int chromeHeight: 40 + 52

        function init() {
            Appearance.isDark = false
        }

        function cleanup() {
            PracticeFixtures.useInterfaceLanguage("en")
        }

        // A run that is not saved says so where the run ended, in view without scrolling, with the cause
        // the start's toast gave.
        function test_aRunThatIsNotSavedSaysSoInView_data() {
            return [{ tag: "unsaved", banner: "saveFailureBanner" }, { tag: "inMemory", banner: "notSavedBanner" }]
        }

        function test_aRunThatIsNotSavedSaysSoInView(data) {
            const page = createTemporaryObject(pageComponent, root, {
                model: PracticeFixtures.model(data.tag),
                width: root.width - sidebarWidth,
                height: root.height - chromeHeight
            })
            waitForRendering(page)
            const scroll = findChild(page, "practiceScroll")
            const banner = findChild(page, data.banner)
            verify(banner.visible)
            compare(scroll.contentY, 0)
            const bottom = banner.mapToItem(scroll, 0, banner.height).y
            verify(bottom <= scroll.height, "the notice ends at " + bottom + " of " + scroll.height)
            if (data.tag === "inMemory")
                compare(banner.message, "Keystrel cannot save to its database (the file or its folder cannot be opened), so your runs are kept only until you quit.")
        }

        function test_theWholeKeyboardIsInViewWithTheText_data() {
            const rows = []
            for (const size of [{ width: 1300, height: 840 }, { width: 900, height: 620 }])
                for (const language of ["en", "de", "es", "ar"])
                    rows.push({ tag: size.width + "x" + size.height + " " + language, width: size.width,
                                height: size.height, language: language })
            return rows
        }

        function test_theWholeKeyboardIsInViewWithTheText(data) {
            PracticeFixtures.useInterfaceLanguage(data.language)
            const page = createTemporaryObject(pageComponent, root, {
                model: PracticeFixtures.model("ready", data.language),
                width: data.width - sidebarWidth,
                height: data.height - chromeHeight
            })
            page.LayoutMirroring.enabled = data.language === "ar"
            page.LayoutMirroring.childrenInherit = true
            waitForRendering(page)
            const scroll = findChild(page, "practiceScroll")
            compare(scroll.contentY, 0)
            const keyboard = findChild(page, "onScreenKeyboard")
            const fingers = findChild(keyboard, "fingers")
            verify(fingers.visible)
            const handsBottom = fingers.mapToItem(scroll, 0, fingers.height).y
            verify(handsBottom <= scroll.height, "the hands end at " + handsBottom + " in " + scroll.height)
            verify(handsBottom > scroll.height - 40, "the keyboard uses the room below it: " + handsBottom)
            for (const name of ["practiceText", "typingField"]) {
                const item = findChild(page, name)
                const top = item.mapToItem(scroll, 0, 0).y
                verify(top >= 0 && top + item.height <= scroll.height, name)
            }
            verify(findChild(page, "practiceText").height >= 80)
            // The lit key's legend reads at every window size.
            verify(keyboard.model.fontSize >= 8, "legends of " + keyboard.model.fontSize)
            // At the first size the text gives up enough for the keyboard to keep most of its width.
            if (data.width === 1300)
                verify(keyboard.keyboardWidth >= 600, "keyboard " + keyboard.keyboardWidth)
        }

        // The starting lights leave the text's first line to be read, within the panel, at either size.
        function test_theStartingLightsLeaveTheFirstLineInView_data() {
            return [{ tag: "1300x840", width: 1300, height: 840 }, { tag: "900x620", width: 900, height: 620 }]
        }

        function test_theStartingLightsLeaveTheFirstLineInView(data) {
            const page = createTemporaryObject(pageComponent, root, {
                model: PracticeFixtures.model("startingLights", "en"),
                width: data.width - sidebarWidth,
                height: data.height - chromeHeight
            })
            waitForRendering(page)
            const text = findChild(page, "practiceText")
            const panel = text.parent
            const row = findChild(page, "lightsRow")
            verify(row !== null && row.visible)
            // Mapped through the row's scale.
            const top = row.mapToItem(panel, 0, 0).y
            const bottom = row.mapToItem(panel, 0, row.height).y
            verify(top >= text.y + 12 + text.tallestLine, "lights at " + top + ", first line to " + (text.y + 12 + text.tallestLine))
            verify(bottom <= panel.height, "lights end at " + bottom + " in " + panel.height)
            const lamp = findChild(row, "lamp")
            verify(lamp.width * row.scale >= 20, "lamps " + lamp.width * row.scale + " wide")
        }

        // The word card of a finished run's heatmap leaves its word in view, in either reading direction.
        function test_theWordCardLeavesItsWordInView_data() {
            return [{ tag: "en", language: "en" }, { tag: "ar", language: "ar" }]
        }

        function test_theWordCardLeavesItsWordInView(data) {
            PracticeFixtures.useInterfaceLanguage(data.language)
            const page = createTemporaryObject(pageComponent, root, {
                model: PracticeFixtures.model("finished", data.language),
                width: 1300 - sidebarWidth,
                height: 840 - chromeHeight
            })
            page.LayoutMirroring.enabled = data.language === "ar"
            page.LayoutMirroring.childrenInherit = true
            tryVerify(() => page.page.canvasHeatmap !== undefined && page.page.canvasHeatmap !== null, 3000)
            waitForRendering(page)
            const text = findChild(page, "practiceText")
            const panel = text.parent
            for (let x = 20; x < text.width - 20 && panel.hoveredSequence < 0; x += 15)
                mouseMove(text, data.language === "ar" ? text.width - x : x, 36)
            verify(panel.hoveredSequence >= 0, "a word under the pointer")
            const card = findChild(panel, "wordCard")
            tryVerify(() => card.item !== null && card.item.implicitHeight > 0)
            const word = panel.hoveredFrame
            verify(card.y >= word.y + word.height || card.y + card.item.implicitHeight <= word.y,
                   "card " + card.y + "+" + card.item.implicitHeight + ", word " + word.y + "+" + word.height)
            if (galleryFolder !== "") {
                wait(300)
                grabImage(root).save(galleryFolder + "/practice-word-card-" + data.language + ".png")
            }
        }

        // The keyboard's spoken guide names the finger and the Shift key in the interface language.
        function test_theSpokenGuideReadsInTheInterfaceLanguage() {
            const guide = (interfaceLanguage, language) => {
                PracticeFixtures.useInterfaceLanguage(interfaceLanguage)
                const page = createTemporaryObject(pageComponent, root, {
                    model: PracticeFixtures.model("ready", language), width: 1110, height: 748
                })
                waitForRendering(page)
                return findChild(page, "onScreenKeyboard").Accessible.description
            }
            compare(guide("en", "en"), "t, left index finger, with right Shift")
            compare(guide("de", "de"), "d, linker Mittelfinger, mit der rechten Umschalttaste")
            for (const language of ["es", "ar"]) {
                const english = guide("en", language)
                verify(english.indexOf(" finger") > 0, english)
                verify(guide(language, language) !== english, language)
            }
        }

        // Once the run is over the keyboard goes, and the text takes its own height again.
        function test_theTextTakesItsHeightWhenTheKeyboardIsGone() {
            const page = createTemporaryObject(pageComponent, root, {
                model: PracticeFixtures.model("finished"),
                width: 900 - sidebarWidth,
                height: 620 - chromeHeight
            })
            waitForRendering(page)
            const panel = findChild(page, "practiceText").parent
            compare(panel.height, Math.min(300, Math.max(170, findChild(page, "practiceScroll").height * 0.42)) + 20)
        }
    }
}
