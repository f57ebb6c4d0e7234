import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Progress
import Keystrel.ProgressFixtures

// The progress page's cards over values of the progress model's own types.
Item {
    id: root
    width: 1200
    height: 1000

    // A card's value before its model is given.
    property weeklyPractice noWeek
    property trainingDay noDay

    function day(key, runs, target, state) {
        return ProgressFixtures.weekDay({ key: key, runs: runs, target: target, state: state, weekday: "Mon",
                                          weekdayName: "Monday" })
    }
    function week(targetHit, isCurrentWeek) {
        const days = []
        for (let i = 0; i < 7; ++i)
            days.push(day(i, i === 2 ? 12 : 1, 10, i < 3 ? "past" : i === 3 ? "today" : "upcoming"))
        return ProgressFixtures.weeklyPractice({ weekStart: 0, isCurrentWeek: isCurrentWeek, target: 10,
                                                 targetHit: targetHit, weekRuns: 18, rangeTitle: "Feb 24 – Mar 2",
                                                 days: days })
    }
    function row(name, wpm, rank, ratios, title) {
        return ProgressFixtures.keyRow({ row: name, title: title === undefined ? name : title, wpm: wpm, rank: rank,
                                         keys: ratios.map((ratio, index) => ProgressFixtures.keySpeed({ id: name + index, label: "k", ratio: ratio })) })
    }
    function handSpeeds(left, right, leftShare, balance) {
        return ProgressFixtures.handSpeeds({ left: left, right: right, leftShare: leftShare, rightShare: 1 - leftShare,
                                             balance: balance, difference: Math.abs(left - right) })
    }
    function item(label, value) {
        return ProgressFixtures.progressItem({ label: label, value: value, rounded: Math.round(value) })
    }
    function trainingDay(counts) {
        const labels = ["12-2 AM", "2-4 AM", "4-6 AM", "6-8 AM", "8-10 AM", "10 AM-12 PM", "12-2 PM", "2-4 PM",
                        "4-6 PM", "6-8 PM", "8-10 PM", "10 PM-12 AM"]
        return ProgressFixtures.trainingDay({ day: 0, title: "Thursday, Mar 6", runs: counts.reduce((a, b) => a + b, 0),
                                              durationText: "4m", counts: counts, slotLabels: labels })
    }

    Component { id: modelStub; ProgressModelStub {} }
    // The cards as the page wires them to its model, here to the stub.
    Component {
        id: weeklyCard
        WeeklyPracticeCard {
            property QtObject model
            weekly: model ? model.weekly : root.noWeek
            canGoBack: model !== null && model.canGoToPreviousWeek
            canGoForward: model !== null && model.canGoToNextWeek
            onStepped: by => model.moveWeek(by)
        }
    }
    Component {
        id: trainingCard
        TrainingTimeCard {
            property QtObject model
            width: 560
            trainingDay: model ? model.trainingDay : root.noDay
            canGoBack: model !== null && model.canGoToPreviousDay
            canGoForward: model !== null && model.canGoToNextDay
            onStepped: by => model.moveDay(by)
        }
    }
    Component { id: rowsCard; KeyboardRowsCard {} }
    Component { id: handsCard; HandBalanceCard { width: 500 } }
    Component { id: donutCard; DelayDonutCard {} }
    Component { id: wordsCard; SpeedDropWordsCard { width: 500 } }
    Component { id: dayRing; DayRing { width: 60 } }
    Component { id: speedCards; SpeedProgressCards { width: 1000 } }

    TestCase {
        name: "ProgressCards"
        when: windowShown

        function shownArrangement(card) {
            const arrangements = findChild(card, "arrangements")
            for (let i = 0; i < arrangements.children.length; ++i) {
                if (arrangements.children[i].visible)
                    return arrangements.children[i].objectName
            }
            return ""
        }

        function test_theWeekNarrowsInSteps() {
            const model = createTemporaryObject(modelStub, root, { weekly: week(false, true) })
            for (const [width, shown] of [[900, "wide"], [520, "medium"], [380, "narrow"]]) {
                const card = createTemporaryObject(weeklyCard, root, { model: model, width: width })
                waitForRendering(card)
                compare(shownArrangement(card), shown, "width " + width)
            }
            const nothing = createTemporaryObject(weeklyCard, root, { model: createTemporaryObject(modelStub, root), width: 900 })
            verify(!findChild(nothing, "arrangements").visible)
            verify(!findChild(nothing, "nextButton").enabled)
        }

        function test_aDayRingSpeaksItsCountAgainstItsTarget() {
            const ring = createTemporaryObject(dayRing, root, { day: day(0, 3, 10, "upcoming") })
            compare(ring.Accessible.name, "Monday")
            compare(ring.Accessible.description, "3 tests of 10")
            compare(findChild(ring, "ring").opacity, 0.45)
            const full = createTemporaryObject(dayRing, root, { day: day(0, 12, 10, "today") })
            compare(full.fraction, 1)
            verify(findChild(full, "arc").visible)
            const noTarget = createTemporaryObject(dayRing, root, { day: day(0, 1, 0, "past") })
            verify(!findChild(noTarget, "arc").visible)
            compare(findChild(createTemporaryObject(dayRing, root, { day: day(0, 1, 10, "past") }), "count").text, "1 test")
            compare(findChild(createTemporaryObject(dayRing, root, { day: day(0, 0, 10, "past") }), "count").text, "0 tests")
        }

        function test_theTrainingDaysBarsAreShadedAndSpoken() {
            const counts = [0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1]
            const model = createTemporaryObject(modelStub, root, { trainingDay: trainingDay(counts), canGoToNextDay: true })
            const card = createTemporaryObject(trainingCard, root, { model: model })
            const chart = findChild(card, "slotsChart")
            compare(chart.Accessible.description, "12-2 PM: 3 tests, 10 PM-12 AM: 1 test")
            compare(chart.bars[6].color, ColorTokens.performanceColor(1))
            compare(chart.bars[11].color, ColorTokens.performanceColor(1 / 3))
            compare(chart.bars[1].categoryLabel, "")
            compare(chart.bars[2].categoryLabel, "4-6 AM")
            verify(!findChild(card, "emptyDay").visible)
            mouseClick(findChild(card, "nextButton"))
            compare(model.moves, [1])

            const empty = createTemporaryObject(trainingCard, root, { model: createTemporaryObject(modelStub, root, { trainingDay: trainingDay([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]) }) })
            verify(findChild(empty, "emptyDay").visible)
            compare(findChild(empty, "slotsChart").Accessible.description, "")
        }

        function test_rowsAreRankedAndKeysShadedLeftToRight() {
            const rows = [row("Number row", null, null, [null, null]), row("Top row", 60, 0, [0, 1, null]),
                          row("Home row", 60, 1, [0.5, 2])]
            const card = createTemporaryObject(rowsCard, root, { rows: rows, width: 600 })
            waitForRendering(card)
            compare(card.note, "Top row is your fastest row at 60 WPM")
            compare(card.rankColor(0), ColorTokens.performanceFull)
            compare(card.rankColor(null), ColorTokens.keyNeutral)
            const tone = ColorTokens.performanceFull
            fuzzyCompare(card.keyFill(0, tone).a, 220 / 255, 0.01)
            fuzzyCompare(card.keyFill(1, tone).a, 50 / 255, 0.01)
            fuzzyCompare(card.keyFill(2, tone).a, 50 / 255, 0.01)
            fuzzyCompare(card.keyFill(null, tone).a, 0.5, 0.01)
            compare(shownArrangement(card), "wide")

            const narrow = createTemporaryObject(rowsCard, root, { rows: rows, width: 380 })
            waitForRendering(narrow)
            compare(shownArrangement(narrow), "compact")

            const unranked = createTemporaryObject(rowsCard, root, { rows: [row("Top row", null, null, [null])], width: 600 })
            compare(unranked.note, "")
            verify(findChild(unranked, "emptyState").visible)
        }

        function test_everyKeysLetterReadsOnItsShadeInBothThemes_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_everyKeysLetterReadsOnItsShadeInBothThemes(data) {
            Appearance.isDark = data.dark
            try {
                const ratios = [0, 0.25, 0.5, 0.75, 1, null]
                const rows = [0, 1, 2, 3].map(rank => row(["Number row", "Top row", "Home row", "Bottom row"][rank], 50, rank, ratios))
                const card = createTemporaryObject(rowsCard, root, { rows: rows, width: 600 })
                const ground = Qt.color(ColorTokens.windowBackground)
                for (const line of rows) {
                    for (const key of line.keys) {
                        const chip = findChild(card, "key-" + key.id)
                        const fill = chip.color
                        const seen = Qt.rgba(fill.r * fill.a + ground.r * (1 - fill.a), fill.g * fill.a + ground.g * (1 - fill.a),
                                             fill.b * fill.a + ground.b * (1 - fill.a), 1)
                        const luminance = color => {
                            const channel = value => value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
                            return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b)
                        }
                        const [lighter, darker] = [luminance(chip.children[0].color), luminance(seen)].sort((a, b) => b - a)
                        const contrast = (lighter + 0.05) / (darker + 0.05)
                        verify(contrast >= 4.5, key.id + " reads at " + contrast.toFixed(2))
                    }
                }
            } finally {
                Appearance.isDark = false
            }
        }

        function test_aLongRowTitleIsNotCutAndTheKeysStillStartTogether() {
            const longTitle = "\u0627\u0644\u0635\u0641 \u0627\u0644\u0623\u0633\u0627\u0633\u064a \u0627\u0644\u0623\u0648\u0633\u0637"
            const rows = [row("Number row", 50, 1, [0]), row("Home row", 60, 0, [1], longTitle)]
            const card = createTemporaryObject(rowsCard, root, { rows: rows, width: 700 })
            waitForRendering(card)
            compare(shownArrangement(card), "wide")
            const findText = (item, text) => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.text === text && child.visible)
                        return child
                    const below = findText(child, text)
                    if (below)
                        return below
                }
                return null
            }
            const title = findText(findChild(card, "wide"), longTitle)
            verify(title)
            verify(!title.truncated, "the title is cut")
            const numberKey = findChild(card, "key-Number row0").mapToItem(card, 0, 0).x
            const homeKey = findChild(card, "key-Home row0").mapToItem(card, 0, 0).x
            fuzzyCompare(homeKey - numberKey, 10, 0.5)
        }

        function test_rowsAndHandsStayLeftToRightInRightToLeftLayouts() {
            const rows = createTemporaryObject(rowsCard, root, { rows: [row("Top row", 60, 0, [0, 1])], width: 600 })
            rows.LayoutMirroring.enabled = true
            rows.LayoutMirroring.childrenInherit = true
            waitForRendering(rows)
            const first = findChild(rows, "key-Top row0")
            const second = findChild(rows, "key-Top row1")
            verify(first.mapToItem(rows, 0, 0).x < second.mapToItem(rows, 0, 0).x)

            const hands = createTemporaryObject(handsCard, root, { hands: handSpeeds(40, 46, 0.46, "right") })
            hands.LayoutMirroring.enabled = true
            hands.LayoutMirroring.childrenInherit = true
            waitForRendering(hands)
            verify(findChild(hands, "leftFill").mapToItem(hands, 0, 0).x < findChild(hands, "rightFill").mapToItem(hands, 0, 0).x)
        }

        function test_theHandsNoteNamesTheFasterHand() {
            const cases = [
                [handSpeeds(41, 42, 0.498, "balanced"), "Your hands are balanced."],
                [handSpeeds(40, 46, 0.46, "right"), "Your right hand is 6 WPM faster than your left hand."],
                [handSpeeds(46, 34, 0.575, "left"), "Your left hand is 12 WPM faster than your right hand."],
                [handSpeeds(0, 0, 0, "none"), ""]
            ]
            for (const [value, note] of cases) {
                const card = createTemporaryObject(handsCard, root, { hands: value })
                compare(card.note, note)
                compare(findChild(card, "balanceBar").visible, value.balance !== "none")
                compare(findChild(card, "emptyState").visible, value.balance === "none")
            }
            // The card's own value, before any is given, is the unmeasured one.
            const unset = createTemporaryObject(handsCard, root, { width: 500 })
            compare(unset.note, "")
            verify(findChild(unset, "emptyState").visible)
            // The message stands clear of the hands' outlines.
            const empty = createTemporaryObject(handsCard, root, { hands: cases[3][0], width: 500 })
            waitForRendering(empty)
            const message = findChild(empty, "emptyState")
            const rightHand = findChild(empty, "rightFill").parent
            verify(message.mapToItem(empty, 0, 0).y >= rightHand.mapToItem(empty, 0, rightHand.height).y)
        }

        function test_theDonutCardsNoteAndSpokenValue() {
            const items = [item("E", 182.4), item("T", 160)]
            const card = createTemporaryObject(donutCard, root, { kind: "characters", items: items, width: 500 })
            waitForRendering(card)
            compare(card.note, "E is dropping your speed the most at 182 ms per keystroke.")
            compare(findChild(card, "arrangements").Accessible.description, "E: 182 ms, T: 160 ms")
            compare(shownArrangement(card), "wide")
            const narrow = createTemporaryObject(donutCard, root, { kind: "pairs", items: items, width: 300 })
            waitForRendering(narrow)
            compare(shownArrangement(narrow), "narrow")

            const slowestIsZero = createTemporaryObject(donutCard, root, { kind: "pairs", items: [item("TH", 0)] })
            compare(slowestIsZero.note, "Complete practice sessions to see your slowest character pairs")
            verify(findChild(slowestIsZero, "arrangements").visible)
            const none = createTemporaryObject(donutCard, root, { kind: "characters", items: [] })
            verify(findChild(none, "emptyState").visible)
        }

        function test_theWordsCardChartsFiveAndListsAll() {
            const words = []
            for (let i = 0; i < 7; ++i)
                words.push(ProgressFixtures.wordDrop({ word: "word" + i, drop: 12 - i, seen: 3 }))
            const card = createTemporaryObject(wordsCard, root, { words: words, runs: 15 })
            const chart = findChild(card, "wordsChart")
            compare(chart.bars.length, 5)
            compare(chart.bars[0].valueText, "12 WPM slower")
            compare(chart.Accessible.description.split(", ")[0], "word0: 12 WPM slower")
            compare(card.note, "\"word0\" is dropping your speed the most at 12 WPM.")
            let practised = ""
            card.practice.connect(word => practised = word)
            mouseClick(findChild(card, "showMoreButton"))
            tryCompare(findChild(card, "wordsPopover"), "opened", true)
            const rows = findChild(card, "wordRows")
            compare(rows.count, 7)
            mouseClick(findChild(rows.itemAtIndex(0), "practiceButton"))
            compare(practised, "word0")
            compare(card.showsAll, false)

            const none = createTemporaryObject(wordsCard, root, { words: [] })
            verify(!findChild(none, "showMoreButton").visible)
            verify(findChild(none, "emptyState").visible)
        }

        // The speed figures of a user with no speed yet: without runs the cards show their notes and no
        // figures; `practised` runs took `lastWeekMinutes` in the last of the eight weeks.
        function noSpeed(practised, lastWeekMinutes) {
            const weeks = []
            for (let i = 0; i < 8; ++i) {
                const minutes = i === 7 && lastWeekMinutes !== undefined ? lastWeekMinutes : 0
                weeks.push(ProgressFixtures.practiceWeek({ key: i, minutes: minutes, roundedMinutes: Math.round(minutes),
                                                           weekOf: "March " + (i + 1) }))
            }
            const practice = ProgressFixtures.practiceTime({ totalText: "0m", runs: practised || 0, days: 0, weeks: weeks })
            return ProgressFixtures.speedProgress({ runs: 0, first: null, now: null, firstNote: "", history: [],
                                                    historySummary: null, improvement: null, practice: practice })
        }

        function test_speedCardsFirstLaidOutAtNoWidthFitTheWidthTheyAreGiven() {
            for (const mirrored of [false, true]) {
                const cards = createTemporaryObject(speedCards, root, { speed: noSpeed(), width: 0 })
                cards.LayoutMirroring.enabled = mirrored
                waitForRendering(cards)
                cards.width = 1000
                waitForRendering(cards)
                for (const name of ["firstRunsCard", "improvementCard", "practiceTimeCard"]) {
                    const card = findChild(cards, name)
                    const description = findChild(card, "description")
                    verify(card.height < 400, name + " is " + card.height + " high, mirrored " + mirrored)
                    verify(description.mapToItem(card, 0, 0).y < 80, name + ", mirrored " + mirrored)
                    compare(findChild(card, "note").visible, name !== "practiceTimeCard", name)
                }
            }
        }

        function test_theMinutesChartMarksWholeMinutesOnly() {
            const cards = createTemporaryObject(speedCards, root, { speed: noSpeed(3, 1.6) })
            const marks = findChild(cards, "weeksChart").marks
            compare(marks.filter(mark => mark !== Math.round(mark)), [], "marks " + marks)
            verify(marks[marks.length - 1] >= 1.6)
        }
    }
}
