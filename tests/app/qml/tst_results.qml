import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Results
import Keystrel.ResultFixtures

// The result views over values typed through the real typing session.
Item {
    id: root
    width: 1300
    height: 1000

    Component { id: heroComponent; ResultHero { emoji: "rocket"; title: "Great Pace!"; message: "Keep it up."; value: "62"; unit: "WPM" } }
    Component { id: speedCardComponent; SessionSpeedCard {} }
    Component { id: accuracyCardComponent; AccuracyCard {} }
    Component { id: mistakeListComponent; MistakeList {} }
    Component { id: wordChipComponent; WordSpeedChip {} }
    Component { id: mistakeChipComponent; MistakeChip {} }
    Component { id: insightsComponent; HeatmapInsights { width: 900 } }
    Component { id: wordCardComponent; WordHeatmapCard {} }
    Component { id: chartComponent; BarChart { width: 400; height: 150 } }
    Component { id: sectorBarComponent; SectorBar {} }
    Component { id: pageDotsComponent; PageDots {} }

    function findAll(item, name, found) {
        found = found || []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                found.push(child)
            findAll(child, name, found)
        }
        return found
    }

    function chipTexts(card) {
        const flow = findAll(card, "chips")[0]
        const texts = []
        for (let i = 0; i < flow.children.length; ++i) {
            if (flow.children[i].word !== undefined)
                texts.push(flow.children[i].word.word)
        }
        return texts
    }

    TestCase {
        name: "ResultHero"
        when: windowShown

        function test_standsSideBySideFrom560Points() {
            for (const [width, sideBySide] of [[559, false], [560, true]]) {
                const hero = createTemporaryObject(heroComponent, root, { width: width })
                waitForRendering(hero)
                const headline = findChild(hero, "headline")
                const figures = findChild(hero, "figureSide")
                compare(figures.y === headline.y && figures.x > 0, sideBySide, "width " + width)
                if (!sideBySide)
                    verify(figures.y >= headline.height)
            }
        }

        function test_separatesFiguresAndGroupsThem() {
            for (const [count, separators] of [[0, 0], [1, 0], [3, 2]]) {
                const figures = []
                for (let i = 0; i < count; ++i)
                    figures.push({ value: 12345 + i, label: "Figure " + i })
                const hero = createTemporaryObject(heroComponent, root, { width: 800, figures: figures })
                waitForRendering(hero)
                compare(findAll(hero, "figureSeparator").filter(line => line.visible).length, separators)
            }
            const hero = createTemporaryObject(heroComponent, root, { width: 800, figures: [{ value: 12345, label: "Words" }] })
            verify(hero.Accessible.name.indexOf("12,345 Words") >= 0)
        }
    }

    TestCase {
        name: "SessionSpeedCard"
        when: windowShown

        function test_splitsTheFiguresFromTheWordsAt620Points() {
            const summary = ResultFixtures.speedSummary("varied")
            for (const [inner, sideBySide] of [[619, false], [620, true]]) {
                const card = createTemporaryObject(speedCardComponent, root, { width: inner + 40, summary: summary })
                waitForRendering(card)
                const divider = findChild(card, "divider")
                compare(divider.width === 1, sideBySide, "split " + inner)
                compare(divider.height === 1, !sideBySide, "split " + inner)
            }
        }

        function test_sortsBarsAndChipsAndKeepsTextOrderForEqualSpeeds() {
            const summary = ResultFixtures.speedSummary("varied")
            const card = createTemporaryObject(speedCardComponent, root, { width: 900, summary: summary })
            waitForRendering(card)
            const textOrder = chipTexts(card)
            compare(textOrder, ["the", "quick", "brown", "fox", "jumps", "over", "the", "lazy", "dog"])
            mouseClick(findChild(card, "segment1"))
            const fastest = summary.sortedWords("fastestFirst").map(word => word.word)
            compare(chipTexts(card), fastest)
            const bars = findAll(card, "bar0").concat(findAll(card, "bar1"))
            verify(bars[0].height >= bars[1].height)
            mouseClick(findChild(card, "segment0"))
            compare(chipTexts(card), textOrder)

            const even = createTemporaryObject(speedCardComponent, root, { width: 900, summary: ResultFixtures.speedSummary("even") })
            waitForRendering(even)
            mouseClick(findChild(even, "segment1"))
            compare(chipTexts(even), ["tap", "tap", "tap"])
        }

        function test_aDrillTextAndThePictureLeaveOutWhatTheyDoNotNeed() {
            const drill = createTemporaryObject(speedCardComponent, root, { width: 900, summary: ResultFixtures.speedSummary("drill") })
            waitForRendering(drill)
            verify(!findChild(drill, "chips").visible)
            verify(findChild(drill, "sortPicker").visible)
            const picture = createTemporaryObject(speedCardComponent, root,
                                                  { width: 720, summary: ResultFixtures.speedSummary("varied"), isPicture: true })
            waitForRendering(picture)
            verify(!findChild(picture, "sortPicker").visible)
            compare(findChild(picture, "divider").width, 1)
            const empty = createTemporaryObject(speedCardComponent, root, { width: 900, summary: ResultFixtures.speedSummary("empty") })
            waitForRendering(empty)
            compare(chipTexts(empty), [])
            compare(findAll(empty, "bar0").length, 0)
        }
    }

    TestCase {
        name: "WordSpeedChart"
        when: windowShown

        function test_marksTheValueAxisOnOneTwoFiveSteps() {
            const chart = createTemporaryObject(chartComponent, root)
            const cases = [[0, [0, 1]], [7, [0, 2, 4, 6, 8]], [333, [0, 100, 200, 300, 400]], [1, [0, 0.5, 1]], [20, [0, 5, 10, 15, 20]]]
            for (const [largest, marks] of cases)
                compare(chart.niceMarks(largest, 4), marks, "largest " + largest)
        }

        function test_showsThePointedBarInsideTheChart() {
            const summary = ResultFixtures.speedSummary("varied")
            const card = createTemporaryObject(speedCardComponent, root, { width: 900, summary: summary })
            waitForRendering(card)
            const first = findChild(card, "bar0")
            const chart = first.parent
            mouseMove(chart, first.x + first.width / 2, chart.height - 2)
            tryVerify(() => chart.selectedBar !== null)
            compare(chart.selectedBar.label, "the")
            compare(chart.selectedBar.valueText, summary.words[0].wpm + " WPM")
            const annotation = findChild(chart, "annotation")
            verify(annotation.item !== null)
            verify(annotation.x >= 0)
            const last = findChild(card, "bar8")
            mouseMove(chart, last.x + last.width / 2, chart.height - 2)
            tryCompare(chart.selectedBar, "label", "dog")
            verify(annotation.x + annotation.width <= chart.width)
            mouseMove(root, 1, 1)
            tryCompare(chart, "selectedKey", "")
        }

        function test_startsFromTheRightInARightToLeftLayout() {
            const card = createTemporaryObject(speedCardComponent, root, { width: 900, summary: ResultFixtures.speedSummary("varied") })
            const chart = findChild(card, "bar0").parent
            compare(chart.bars[0].label, "the")
            card.LayoutMirroring.childrenInherit = true
            card.LayoutMirroring.enabled = true
            compare(chart.bars[0].label, "dog")
            compare(chart.bars[chart.bars.length - 1].label, "the")
            // The grade's headline moves to the right of its figure, and the first chip to the right.
            waitForRendering(card)
            verify(findChild(card, "headline").x > findChild(card, "figureSide").x)
            const chips = findChild(card, "chips")
            verify(chips.children[0].x > chips.children[1].x)
        }

        function test_shadesWordsByRank() {
            const cases = [[1.0, Qt.rgba(8 / 255, 115 / 255, 8 / 255, 1), "white"],
                           [5.0, Qt.rgba(40 / 255, 175 / 255, 40 / 255, 1), "white"],
                           [5.01, Qt.rgba(40.08 / 255, 175.15 / 255, 40.08 / 255, 1), "black"],
                           [10.0, Qt.rgba(80 / 255, 250 / 255, 80 / 255, 1), "black"]]
            for (const [rank, shade, text] of cases) {
                const chip = createTemporaryObject(wordChipComponent, root, { word: ResultFixtures.speedWord("fox", 64, 1, rank) })
                verify(Qt.colorEqual(chip.background.color, shade), "rank " + rank)
                verify(Qt.colorEqual(chip.textColor, text), "rank " + rank)
                compare(chip.Accessible.name, "fox, 64 WPM")
            }
        }
    }

    TestCase {
        name: "DrillForm"
        when: windowShown

        function test_aWordChipStartsADrillOfItsWordBelowIt() {
            const drills = []
            const chip = createTemporaryObject(wordChipComponent, root,
                { x: 100, y: 100, word: ResultFixtures.speedWord("fox", 64, 4, 3), drill: (word, length) => drills.push([word, length]) })
            mouseClick(chip)
            const popover = findChild(chip, "drillPopover")
            tryCompare(popover, "opened", true)
            verify(popover.y >= chip.height)
            const lengths = findChild(popover.contentItem, "lengths")
            compare(lengths.value, 10)
            compare(lengths.options.map(option => option.title),
                    ["Short (10 times)", "Medium (20 times)", "Long (40 times)", "Extra Long (80 times)"])
            keyClick(Qt.Key_Return)
            compare(drills, [["fox", 10]])
            tryCompare(popover, "visible", false)
            compare(chip.showsDrill, false)

            mouseClick(chip)
            tryCompare(popover, "opened", true)
            mouseClick(findChild(popover.contentItem, "option3"))
            mouseClick(findChild(popover.contentItem, "startButton"))
            compare(drills[1], ["fox", 80])
            tryCompare(popover, "visible", false)

            mouseClick(chip)
            tryCompare(popover, "opened", true)
            mouseClick(findChild(popover.contentItem, "option1"))
            mouseClick(chip)
            tryCompare(popover, "visible", false)
            compare(drills.length, 2)
            mouseClick(chip)
            tryCompare(popover, "opened", true)
            compare(findChild(popover.contentItem, "lengths").value, 10)
            keyClick(Qt.Key_Escape)
        }

        function test_characterChipsOnlyInform() {
            const chip = createTemporaryObject(mistakeChipComponent, root, { x: 300, y: 100, count: ResultFixtures.mistakeCount(" ", 2) })
            compare(chip.shownText, "␣")
            compare(chip.tooltip, "")
            mouseClick(chip)
            wait(50)
            compare(findChild(chip, "drillPopover").visible, false)
            compare(chip.Accessible.name, " , 2 mistakes")
        }
    }

    TestCase {
        name: "AccuracyCard"
        when: windowShown

        function test_showsEachGradeAndCountsDistinctMistakes() {
            // 51 letters: each mistake costs about two points.
            const grades = [[0, "BRILLIANT!!!", "100%"], [1, "EXCELLENT!", "98.04%"], [2, "You're on Fire!", "96.08%"],
                            [3, "Good Job!", "94.12%"], [6, "Could be Better", "88.24%"], [11, "Not Good", "78.43%"]]
            for (const [mistakes, title, value] of grades) {
                const summary = ResultFixtures.accuracySummary(mistakes)
                const card = createTemporaryObject(accuracyCardComponent, root, { width: 900, summary: summary })
                compare(card.grade.title, title)
                compare(findChild(card, "value").text, value)
                verify(card.contentItem.children[0].Accessible.name.indexOf(summary.words.length + " Wrong Words") >= 0)
            }
            const many = ResultFixtures.accuracySummary(11)
            verify(many.words.length < 11)
        }

        function test_marksASpaceAndStacksTheListsWhenNarrow() {
            const card = createTemporaryObject(accuracyCardComponent, root, { width: 659, summary: ResultFixtures.accuracySummary(0, true) })
            waitForRendering(card)
            verify(findAll(card, "mistakeText").some(text => text.text === "␣"))
            compare(findChild(card, "divider").height, 1)
            const wide = createTemporaryObject(accuracyCardComponent, root, { width: 660, summary: ResultFixtures.accuracySummary(0) })
            waitForRendering(wide)
            compare(findChild(wide, "divider").width, 1)
            compare(findAll(wide, "mistakeText").length, 0)
        }

        function test_aListsTitleStandsAtItsLeadingSideInArabic() {
            const list = createTemporaryObject(mistakeListComponent, root, {
                width: 400, title: "\u062d\u0631\u0648\u0641 \u062e\u0627\u0637\u0626\u0629:",
                counts: ResultFixtures.accuracySummary(3).characters })
            list.LayoutMirroring.childrenInherit = true
            list.LayoutMirroring.enabled = true
            waitForRendering(list)
            const heading = findChild(list, "heading")
            compare(heading.mapToItem(list, heading.width, 0).x, list.width)
            compare(heading.effectiveHorizontalAlignment, Text.AlignRight)
            verify(findAll(list, "mistakeText")[0].mapToItem(list, 0, 0).x > list.width / 2)
        }
    }

    TestCase {
        name: "HeatmapInsights"
        when: windowShown

        function tileTexts(insights, index) {
            const tile = findChild(insights, "tile" + index)
            return [tile.value, tile.detail, tile.isPlaceholder]
        }

        function test_fillsTheTilesFromTheAnalysis() {
            const cases = [
                ["nothing", 0, ["0%", "0 of 0 words", false]],
                ["oneOfThree", 0, ["33%", "1 of 3 words", false]],
                ["twoOfThree", 0, ["67%", "2 of 3 words", false]],
                ["spaceMissed", 2, ["space ×1", "1 mistake", false]],
                ["longPause", 3, ["2.5s", "before \"skill\"", false]],
                ["nothing", 1, ["—", "Worth practicing", false]],
                ["nothing", 2, ["—", "No missed letters", false]],
                ["nothing", 3, ["—", "No long pauses", false]]
            ]
            for (const [kind, index, texts] of cases) {
                const insights = createTemporaryObject(insightsComponent, root, { analysis: ResultFixtures.analysis(kind) })
                compare(tileTexts(insights, index), texts, kind + " tile " + index + ": " + tileTexts(insights, index))
                compare(findChild(insights, "analyzing").opacity, 0)
            }
        }

        function test_aShareOfCleanWordsBetweenNoneAndAllNeverReadsAsEither() {
            for (const [clean, typed, share] of [[851, 852, "99%"], [1, 852, "1%"], [852, 852, "100%"], [0, 852, "0%"]]) {
                const analysis = ResultFixtures.analysis("nothing")
                analysis.cleanWordsCount = clean
                analysis.typedWordsCount = typed
                const insights = createTemporaryObject(insightsComponent, root, { analysis: analysis })
                compare(tileTexts(insights, 0)[0], share, clean + " of " + typed)
            }
        }

        function test_showsSamplesWhileTheAnalysisRuns() {
            const insights = createTemporaryObject(insightsComponent, root)
            compare(tileTexts(insights, 0), ["88%", "44 of 50 words", true])
            compare(tileTexts(insights, 2), ["e ×2   t ×1", "3 mistakes", true])
            compare(findChild(insights, "tile1").reservesTwoValueLines, true)
            compare(findChild(insights, "analyzing").opacity, 1)
        }
    }

    TestCase {
        name: "WordHeatmapCard"
        when: windowShown

        function cardFor(changes, median) {
            const word = ResultFixtures.analysis("typed").words[1]
            for (const key in changes)
                word[key] = changes[key]
            return createTemporaryObject(wordCardComponent, root, { word: word, medianCpm: median })
        }

        function test_comparesTheWordWithTheMedianInSinglePrecision() {
            const cases = [[110, 100, "Faster than avg", "+10% vs your average"], [90, 100, "Slower than avg", "-10% vs your average"],
                           [95, 100, "On pace", "-5% vs your average"], [100, 100, "On pace", "0% vs your average"]]
            for (const [cpm, median, badge, relative] of cases) {
                const card = cardFor({ cpm: cpm, hasSpeed: true }, median)
                compare(findChild(card, "badge").text, badge, "cpm " + cpm)
                compare(findChild(card, "relative").text, relative)
            }
            const noMedian = cardFor({ cpm: 300, hasSpeed: true }, 0)
            compare(findChild(noMedian, "badge").text, "On pace")
            verify(!findChild(noMedian, "relative").visible)
            const noSpeed = cardFor({ hasSpeed: false }, 100)
            compare(findChild(noSpeed, "badge").text, "On pace")
            compare(findChild(noSpeed, "figure0").children[0].text, "—")
            compare(findChild(noSpeed, "figure2").children[0].text, "—")
        }

        // German writes its units "WpM" and "ZpM": the capitals of the captions leave them as they are.
        function test_unitCaptionsKeepTheirOwnCase() {
            const card = cardFor({ hasSpeed: true }, 100)
            compare(findChild(card, "figure0").children[1].font.capitalization, Font.MixedCase)
            compare(findChild(card, "figure1").children[1].font.capitalization, Font.MixedCase)
            compare(findChild(card, "figure2").children[1].font.capitalization, Font.AllUppercase)
        }

        function test_writesItsFiguresInTheInterfaceLanguagesDigits() {
            ResultFixtures.setLocale("ar_EG")
            try {
                const card = cardFor({ wpm: 60, cpm: 300, hasSpeed: true, mistakes: 3, backspaces: 0 }, 150)
                compare(findChild(card, "figure0").children[0].text, "\u0666\u0660")
                compare(findChild(card, "figure1").children[0].text, "\u0663\u0660\u0660")
                compare(findChild(card, "relative").text, "+\u0661\u0660\u0660% vs your average")
                compare(findChild(card, "mistakes").text, "\u0663 mistakes")
            } finally {
                ResultFixtures.setLocale("en_US")
            }
        }

        function test_spokenNamesCountInTheInterfaceLanguagesDigits() {
            ResultFixtures.setLocale("ar_EG")
            try {
                const bar = createTemporaryObject(sectorBarComponent, root, { number: 2 })
                compare(bar.Accessible.name, "Sector \u0662")
                const dots = createTemporaryObject(pageDotsComponent, root, { count: 4, selection: 0 })
                compare(findChild(dots, "dot2").Accessible.name, "Page \u0663 of \u0664")
            } finally {
                ResultFixtures.setLocale("en_US")
            }
        }

        function test_tellsPausesMistakesAndCorrections() {
            verify(!findChild(cardFor({ sequence: 0 }, 100), "pause").visible)
            const paused = cardFor({ sequence: 3, hesitation: 12000000, hasLongPause: true }, 100)
            compare(findChild(paused, "pause").text, "1.2s pause before")
            verify(Qt.colorEqual(findChild(paused, "pause").color, ColorTokens.heatmapStop0))
            const cases = [[0, 0, "No mistakes", ColorTokens.heatmapStop4], [0, 2, "No mistakes · 2 corrections", ColorTokens.heatmapStop0],
                           [1, 1, "1 mistake · 1 correction", ColorTokens.heatmapStop0], [3, 0, "3 mistakes", ColorTokens.heatmapStop0]]
            for (const [mistakes, backspaces, text, colour] of cases) {
                const line = findChild(cardFor({ mistakes: mistakes, backspaces: backspaces }, 100), "mistakes")
                compare(line.text, text)
                verify(Qt.colorEqual(line.color, colour), text)
            }
            const practised = []
            const card = cardFor({ word: "skill" }, 100)
            card.practice = word => practised.push(word)
            card.x = 20
            card.y = 20
            waitForRendering(card)
            mouseClick(findChild(card, "practiceButton"))
            compare(practised, ["skill"])
            const longWord = cardFor({ word: "incomprehensibilities-and-more-of-them" }, 100)
            compare(findChild(longWord, "title").lineCount, 1)
            verify(findChild(longWord, "title").truncated)
        }
    }
}
