import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Results
import Keystrel.ResultFixtures

// The result views' sector timing and the session rating, over values typed through the real typing
// session.
Item {
    id: root
    width: 1300
    height: 1000

    Component { id: pillComponent; RateSessionControl {} }
    Component { id: sectionComponent; SectorTimingSection { width: 600 } }

    TestCase {
        name: "SectorTimingSection"
        when: windowShown

        function section(references, closed, phase, extra) {
            return createTemporaryObject(sectionComponent, root, Object.assign({
                timer: ResultFixtures.sectorTimer(references, closed), phase: phase,
                elapsed: ResultFixtures.sectorElapsed(closed)
            }, extra || {}))
        }

        function barTexts(item) {
            const texts = []
            for (let i = 0; i < 4; ++i)
                texts.push(findChild(findChild(item, "sector" + i), "time").text)
            return texts
        }

        function clock(item) {
            return findChild(item, "fixedClock")
        }

        function test_followsTheStateTable() {
            const before = section("both", 0, "ready")
            compare(clock(before).text, "0.00")
            compare(findChild(before, "targetTime").text, "0.700")
            compare(barTexts(before), ["No Time", "No Time", "No Time", "No Time"])
            compare(findChild(before, "card").spokenSummary, "Time 0.00. Your best 0.700")

            const first = section("firstRun", 2, "running")
            compare(findChild(first, "targetTime").text, "No Time")
            compare(findChild(first, "sector0").state, 3)
            compare(findChild(first, "sector1").state, 3)
            compare(clock(first).text, "-0.450")
            verify(Qt.colorEqual(clock(first).color, ColorTokens.timingFastest))

            // Slower than the competitor's best, with no run of the user's own: faster than previous, plus.
            const bestOnly = section("bestOnly", 1, "running", { competitor: ResultFixtures.racer("Ana", "br") })
            compare(findChild(bestOnly, "sector0").state, 2)
            compare(clock(bestOnly).text, "+0.080")
            verify(!findChild(bestOnly, "you").visible)
            verify(findChild(bestOnly, "flag").visible)
            compare(findChild(bestOnly, "card").spokenSummary, "Time 0.78. Ana's time 01.300. Sector 1: 0.780, faster than last time")
        }

        function test_showsTheLatestGapForThreeSecondsThenTheTime() {
            const item = section("both", 1, "running")
            const card = findChild(item, "card")
            compare(card.showsGap, true)
            item.timer = ResultFixtures.sectorTimer("both", 2)
            compare(card.showsGap, true)
            verify(findChild(card, "gapWindow").running)
            compare(clock(item).text, "-0.150")
            tryCompare(card, "showsGap", false, 4000)
            verify(findChild(item, "liveClock") !== null)
        }

        // A gap is signed ("-0.150"): shown once the run is over, it would read as a negative time.
        function test_showsTheFinalTimeAsSoonAsTheRunIsOver() {
            const item = section("both", 3, "running")
            item.timer = ResultFixtures.sectorTimer("both", 4)
            compare(clock(item).text, ResultTexts.clockText(item.timer.sector(3).difference, 3, "0.00", true))
            item.phase = "finished"
            compare(clock(item).text, ResultTexts.clockText(item.elapsed, 3, "0.00", false))

            const finished = section("both", 4, "finished")
            compare(clock(finished).text, ResultTexts.clockText(finished.elapsed, 3, "0.00", false))
            verify(Qt.colorEqual(clock(finished).color, ColorTokens[ResultStyle.timingToken(finished.timer.overall.state)]))

            const timedOut = section("firstRun", 2, "timedOut", { elapsed: 300000000 })
            compare(clock(timedOut).text, "30.00")
            verify(Qt.colorEqual(clock(timedOut).color, ColorTokens.timingNone))
            compare(barTexts(timedOut).slice(2), ["No Time", "No Time"])
        }

        function test_theRunningClockDoesNotRedrawTheCard() {
            let asked = 0
            const started = Date.now()
            const item = section("both", 0, "running", { liveElapsed: () => { ++asked; return (Date.now() - started) * 10000 } })
            const card = findChild(item, "card")
            const summaries = []
            card.spokenSummaryChanged.connect(() => summaries.push(card.spokenSummary))
            const live = findChild(item, "liveClock")
            const first = live.shownText
            wait(1000)
            verify(asked >= 20, "asked " + asked)
            verify(live.shownText !== first)
            compare(summaries.length, 0)
        }

        function test_tellsStatesApartWithoutColour() {
            Appearance.isHighContrast = true
            const item = section("both", 4, "finished")
            for (let i = 0; i < 4; ++i) {
                const bar = findChild(item, "sector" + i)
                compare(findChild(bar, "symbol").visible, true)
                compare(findChild(bar, "symbol").name, ResultStyle.timingSymbol(bar.state))
            }
            const open = section("both", 0, "ready")
            compare(findChild(findChild(open, "sector0"), "symbol").visible, false)
            Appearance.isHighContrast = false
            compare(findChild(findChild(item, "sector0"), "symbol").visible, false)
            compare([ResultStyle.timingSymbol(1), ResultStyle.timingSymbol(2), ResultStyle.timingSymbol(3)],
                    ["arrow.down", "arrow.up", "star.fill"])
        }

        function test_theLegendOpensBelowItsButton() {
            const item = section("both", 0, "ready")
            waitForRendering(item)
            const button = findChild(item, "legendButton")
            mouseClick(button)
            const popover = findChild(button, "legendPopover")
            tryCompare(popover, "opened", true)
            verify(popover.y >= button.height)
            mouseClick(root, 5, 990)
            tryCompare(popover, "visible", false)
            compare(button.isShown, false)
            mouseClick(button)
            tryCompare(popover, "opened", true)
            keyClick(Qt.Key_Escape)
        }

        function test_aCompetitorWithoutACountryGetsThePersonSymbol() {
            const item = section("both", 0, "ready", { competitor: ResultFixtures.racer("Someone with a very long racing name indeed here", "") })
            verify(findChild(item, "person").visible)
            verify(!findChild(item, "flag").visible)
            compare(findChild(item, "name").lineCount, 1)
            const unknown = section("both", 0, "ready", { competitor: ResultFixtures.racer("X", "Q1") })
            verify(findChild(unknown, "person").visible)
        }
    }

    TestCase {
        name: "SessionRating"
        when: windowShown

        function stars(item, name) {
            return findChild(item, name)
        }

        function test_thePillAndTheFormFollowTheRating() {
            const rating = ResultFixtures.makeRating("The Quick Fox")
            const pill = createTemporaryObject(pillComponent, root, { x: 20, y: 20, rating: rating })
            waitForRendering(pill)
            const prompt = findChild(pill, "prompt")
            const pillStars = stars(pill, "pillStars")
            compare(prompt.text, "Rate Your Session")
            compare(pillStars.rating, 0)

            mouseClick(findChild(pillStars, "star3"))
            compare(rating.rating, 3)
            const sheet = findChild(pill, "ratingSheet")
            tryCompare(sheet, "opened", true)
            const form = findChild(sheet.contentItem, "ratingForm")
            compare(findChild(form, "formStars").rating, 3)
            compare(pillStars.rating, 3)
            // Mirrored, the stars stand at the leading edge under their label.
            const formStars = findChild(form, "formStars")
            form.LayoutMirroring.enabled = true
            form.LayoutMirroring.childrenInherit = true
            const starsRight = formStars.mapToItem(form, formStars.width, 0).x
            compare(Math.round(starsRight), Math.round(formStars.parent.mapToItem(form, formStars.parent.width, 0).x))
            form.LayoutMirroring.enabled = false
            compare(form.message, "The Quick Fox")
            const primary = findChild(form, "primaryButton")
            compare(primary.enabled, false)
            const editor = findChild(form, "editor")
            editor.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(rating.comment, "\n")
            compare(sheet.opened, true)
            rating.comment = "abcdefghi  "
            compare(primary.enabled, false)

            mouseClick(findChild(form, "cancelButton"))
            tryCompare(sheet, "visible", false)
            compare(pillStars.rating, 0)
            compare(rating.comment, "abcdefghi  ")

            mouseClick(findChild(pillStars, "star3"))
            tryCompare(sheet, "opened", true)
            compare(rating.comment, "abcdefghi  ")
            rating.comment = "abcdefghij"
            compare(primary.enabled, true)
            mouseClick(primary)
            tryCompare(sheet, "visible", false)
            compare(rating.isSubmitted, true)
            compare(prompt.text, "Sending your rating…")
            compare(pillStars.isReadOnly, true)
            compare(pillStars.rating, 3)
            ResultFixtures.answerRating(true)
            tryCompare(prompt, "text", "Thank you for your feedback!")
            mouseClick(findChild(pillStars, "star1"))
            compare(rating.rating, 3)
        }

        function test_aFailedSendIsToldAndTriedAgain() {
            const rating = ResultFixtures.makeRating("")
            const pill = createTemporaryObject(pillComponent, root, { x: 20, y: 80, rating: rating })
            rating.rating = 2
            rating.comment = "It kept freezing on me"
            rating.submit()
            ResultFixtures.answerRating(false)
            const prompt = findChild(pill, "prompt")
            tryCompare(prompt, "text", "Your rating could not be sent")
            const tryAgain = findChild(pill, "tryAgain")
            verify(tryAgain.visible)
            waitForRendering(pill)
            mouseClick(tryAgain)
            compare(rating.sendState, "sending")
            compare(rating.comment, "It kept freezing on me")
            ResultFixtures.answerRating(true)
            tryCompare(prompt, "text", "Thank you for your feedback!")
            verify(!tryAgain.visible)

            const untitled = createTemporaryObject(pillComponent, root, { x: 20, y: 140, rating: ResultFixtures.makeRating("") })
            mouseClick(findChild(stars(untitled, "pillStars"), "star5"))
            const sheet = findChild(untitled, "ratingSheet")
            tryCompare(sheet, "opened", true)
            compare(findChild(findChild(sheet.contentItem, "ratingForm"), "message").visible, false)
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "visible", false)
        }
    }
}
