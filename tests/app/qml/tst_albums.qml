import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Albums
import Keystrel.AlbumsFixtures

// The album views: step rows, the statistics card, the progress bar, and the albums screen over a made-up
// album service: tabs, pages, going back and the cover's flight both ways.
Item {
    id: root
    width: 1110
    height: 800

    Component { id: stepRow; AlbumStepRow { width: 600 } }
    Component { id: statsCard; AlbumStatsCard { width: 340 } }
    Component { id: progressBar; AlbumProgressBar { width: 200 } }
    Component { id: reviewRow; AlbumReviewRow { width: 500 } }
    Component {
        id: albumsView
        AlbumsView { anchors.fill: parent; storeContent: "qrc:/qt/qml/Keystrel/Store/AlbumsStoreContent.qml" }
    }
    Component { id: kitTag; Tag {} }
    Component { id: cardTag; AlbumTag { font: TextStyles.captionStrong() } }
    // Covers and grids that a list drops in the turn that made them, as a fast scroll or a page left at
    // once does.
    Component {
        id: droppedAtOnce
        Item {
            property alias shown: repeater.model
            property alias repeater: repeater
            Repeater {
                id: repeater
                model: 4
                Item {
                    width: 100
                    height: 100
                    CoverFlightDestination { albumID: "a" + index }
                    AlbumGrid { width: 100 }
                }
            }
        }
    }

    function figures(card) {
        const found = []
        const walk = item => {
            for (let index = 0; index < item.children.length; ++index) {
                const child = item.children[index]
                if (child.objectName === "figure")
                    found.push(child.visible ? child.text : "bone")
                walk(child)
            }
        }
        walk(card)
        return found
    }

    TestCase {
        name: "AlbumViews"
        when: windowShown

        function test_aCoverOrGridDroppedBeforeItWasPlacedRunsNothingAfterwards() {
            failOnWarning(/invalid context|is not a function|Cannot read/)
            const list = createTemporaryObject(droppedAtOnce, root)
            list.shown = 0
            wait(50)
            list.shown = 3
            list.repeater.itemAt(0).width = 120
            list.shown = 0
            wait(50)
        }

        function test_lockedRowsHaveNoActions() {
            const locked = createTemporaryObject(stepRow, root, {
                row: AlbumsFixtures.makeStepRow("Text 5", "locked", 5, false, true)
            })
            compare(findChild(locked, "favoriteButton").visible, false)
            compare(findChild(locked, "practiceButton").visible, false)
            compare(locked.opacity, 0.7)
            compare(findChild(locked, "secondLine").text, "Locked until you complete text #4")

            const next = createTemporaryObject(stepRow, root, {
                row: AlbumsFixtures.makeStepRow("Text 1", "open", 1, true, true)
            })
            const practice = findChild(next, "practiceButton")
            verify(practice.visible)
            compare(practice.text, "Start")
            verify(practice.prominent)
            const open = AlbumsFixtures.makeStepRow("Text 1", "open", 1, false, true)
            compare(findChild(createTemporaryObject(stepRow, root, { row: open }), "practiceButton").text, "Practice")
            const previewed = AlbumsFixtures.makeStepRow("Text 1", "open", 1, false, false)
            verify(!findChild(createTemporaryObject(stepRow, root, { row: previewed }), "practiceButton").visible)
        }

        function test_aCutStepTitleGivesItsTooltipTheWholeTitle() {
            const title = "The quick brown fox jumps over the lazy dog while the typist keeps on practising every key"
            const cut = findChild(createTemporaryObject(stepRow, root, {
                row: AlbumsFixtures.makeStepRow(title, "open", 1, false, true)
            }), "stepTitle")
            tryVerify(() => cut.wholeTextTip !== null, 3000, "the cut title has its tooltip")
            verify(cut.wholeTextTip.elided)
            compare(cut.wholeTextTip.text, title)
            const whole = findChild(createTemporaryObject(stepRow, root, {
                row: AlbumsFixtures.makeStepRow("Text 1", "open", 1, false, true)
            }), "stepTitle")
            verify(whole.wholeTextTip === null, "a title shown whole has none")
        }

        function test_statsCardShowsBonesDashesOrFigures() {
            const loading = createTemporaryObject(statsCard, root, {
                values: AlbumsFixtures.makeStats(true, 0, 0, 0, 0, 0, 0)
            })
            compare(root.figures(loading), ["bone", "bone", "bone", "bone", "bone", "bone"])
            verify(!findChild(loading, "footnote").visible)

            const fresh = createTemporaryObject(statsCard, root, {
                values: AlbumsFixtures.makeStats(false, 0, 0, 0, 0, 0, 2)
            })
            compare(root.figures(fresh), ["\u2014", "\u2014", "\u2014", "0", "\u2014", "2"])
            verify(findChild(fresh, "footnote").visible)

            const played = createTemporaryObject(statsCard, root, {
                values: AlbumsFixtures.makeStats(false, 64.6, 70.2, 97.34, 321, 3, 1)
            })
            compare(root.figures(played), ["65", "70", "97.3%", "3", "321", "1"])
            verify(!findChild(played, "footnote").visible)
        }

        // A card's tag is one picture but takes the room of the kit's tag, so the cards keep their layout.
        function test_reviewRowNamesTheReviewerAndDatesOnlyADatedReview_data() {
            return [
                { tag: "named and dated", name: "Ana", rating: 4, dated: true, shownName: "Ana", stars: 4 },
                { tag: "nameless", name: "", rating: 2, dated: true, shownName: "Someone", stars: 2 },
                { tag: "undated", name: "Bo", rating: 3, dated: false, shownName: "Bo", stars: 3 },
                { tag: "out of range", name: "Cy", rating: 9, dated: true, shownName: "Cy", stars: 5 }
            ]
        }

        function test_reviewRowNamesTheReviewerAndDatesOnlyADatedReview(data) {
            const row = createTemporaryObject(reviewRow, root,
                                              { review: AlbumsFixtures.makeReview(data.name, data.rating, data.dated) })
            compare(findChild(row, "reviewer").text, data.shownName)
            compare(findChild(row, "reviewStars").rating, data.stars)
            const date = findChild(row, "reviewDate")
            compare(date.visible, data.dated)
            compare(date.text === "", !data.dated)
        }

        function test_cardTagTakesTheRoomOfTheKitTag_data() {
            return [
                { tag: "label", text: "Free", systemImage: "" },
                { tag: "symbol", text: "Challenging", systemImage: "flame.fill" },
                { tag: "arabic", text: "صعب", systemImage: "leaf.fill" }
            ]
        }

        function test_cardTagTakesTheRoomOfTheKitTag(data) {
            const fields = { text: data.text, systemImage: data.systemImage, tint: "teal" }
            const kit = createTemporaryObject(kitTag, root, fields)
            const card = createTemporaryObject(cardTag, root, fields)
            fuzzyCompare(card.implicitWidth, kit.implicitWidth, 1)
            fuzzyCompare(card.implicitHeight, kit.implicitHeight, 1)
        }

        function test_progressFillKeepsARoundCapAndNeverOverflows() {
            const cases = [[0, 10, 0], [1, 40, 12], [5, 10, 100], [10, 10, 200], [12, 10, 200], [0, 0, 0]]
            for (const [passed, total, width] of cases) {
                const bar = createTemporaryObject(progressBar, root, { passed: passed, total: total })
                tryCompare(findChild(bar, "fill"), "width", width, 2000, passed + " of " + total)
            }
        }

        function test_openingACardFliesItsCoverAndGoingBackFliesItBack() {
            Appearance.reducesAppMotion = false
            const model = AlbumsFixtures.makeModel(8, true)
            const view = createTemporaryObject(albumsView, root, { model: model })
            tryCompare(model, "storeState", "loaded")
            const stack = findChild(view, "albumsStack")
            // The flight takes the picture the cache already holds for the tile.
            tryVerify(() => {
                const page = stack.currentItem
                return page && findChild(page, "bitmap") && findChild(page, "bitmap").hasImage
            }, 5000)
            wait(100)
            const album = "00000000-0000-4000-8000-000000000001"
            model.openAlbum(album)
            verify(model.flight.isFlying)
            tryCompare(stack, "depth", 2)
            tryVerify(() => model.flight.isMoving, 2000)
            tryCompare(model.flight, "isFlying", false, 2000)

            model.goBack()
            tryCompare(stack, "depth", 1)
            verify(model.flight.isFlying)
            tryCompare(model.flight, "isFlying", false, 2000)

            Appearance.reducesAppMotion = true
            model.openAlbum(album)
            verify(!model.flight.isFlying)
            tryCompare(stack, "depth", 2)
            model.goBack()
            verify(!model.flight.isFlying)
            Appearance.reducesAppMotion = false
        }

        function test_altLeftGoesBackOnce() {
            Appearance.reducesAppMotion = true
            const model = AlbumsFixtures.makeModel(8, true)
            const view = createTemporaryObject(albumsView, root, { model: model })
            tryCompare(model, "storeState", "loaded")
            const stack = findChild(view, "albumsStack")
            model.openAlbum("00000000-0000-4000-8000-000000000001")
            tryCompare(stack, "depth", 2)
            keyClick(Qt.Key_Left, Qt.AltModifier)
            tryCompare(stack, "depth", 1)
            Appearance.reducesAppMotion = false
        }

        // The page that comes takes the keyboard from the control that went with the page before, with its
        // ring; going back hands it to the tabs again.
        function test_theKeyboardFollowsThePages() {
            Appearance.reducesAppMotion = true
            const model = AlbumsFixtures.makeModel(8, true)
            const view = createTemporaryObject(albumsView, root, { model: model })
            tryCompare(model, "storeState", "loaded")
            const stack = findChild(view, "albumsStack")
            const picker = findChild(view, "tabPicker")
            picker.forceActiveFocus(Qt.TabFocusReason)
            model.openAlbum("00000000-0000-4000-8000-000000000001")
            tryCompare(stack, "depth", 2)
            const back = findChild(view, "backButton")
            tryVerify(() => back.activeFocus)
            verify(back.visualFocus)
            keyClick(Qt.Key_Space)
            tryCompare(stack, "depth", 1)
            tryVerify(() => UiKit.isWithin(view.Window.activeFocusItem, stack.currentItem))
            Appearance.reducesAppMotion = false
        }

        function stepTitles(page) {
            const titles = []
            const walk = item => {
                for (let index = 0; index < item.children.length; ++index) {
                    const child = item.children[index]
                    if (child.objectName === "stepTitle" && child.visible)
                        titles.push(child.text)
                    walk(child)
                }
            }
            walk(findChild(page, "textsCard"))
            return titles
        }

        // The visible children of a row, each after the one before.
        function verifyInARow(row) {
            const shown = []
            for (let index = 0; index < row.children.length; ++index) {
                if (row.children[index].visible)
                    shown.push(row.children[index])
            }
            for (let index = 1; index < shown.length; ++index)
                verify(shown[index].x >= shown[index - 1].x + shown[index - 1].width, "child " + index + " overlaps")
        }

        function test_theAlbumPageDownloadsAnAlbumAndOffersItsSteps() {
            Appearance.reducesAppMotion = true
            const model = AlbumsFixtures.makeModel(4, true)
            const view = createTemporaryObject(albumsView, root, { model: model })
            const stack = findChild(view, "albumsStack")
            model.openAlbum("00000000-0000-4000-8000-000000000001")
            tryCompare(stack, "depth", 2)
            const page = stack.currentItem
            const details = model.detailsModel("00000000-0000-4000-8000-000000000001")
            tryCompare(details, "state", "loaded")
            compare(findChild(page, "albumTitle").text, "Home Row Heroes")
            compare(findChild(page, "description").textFormat, TextEdit.PlainText)
            waitForRendering(page)
            verifyInARow(findChild(page, "ratingRow"))
            // Before the download the preview's texts are listed without actions.
            compare(stepTitles(page), ["Text 1", "Text 2", "Text 3", "Text 4", "Text 5"])
            verify(!findChild(page, "goAgainButton").visible)

            const primary = findChild(page, "primaryButton")
            compare(primary.text, "Download")
            mouseClick(primary)
            tryCompare(details, "isKept", true, 5000)
            tryCompare(primary, "text", "Start")
            // The progress that appears is laid out below the head of the page.
            waitForRendering(page)
            const header = findChild(page, "header")
            verify(findChild(page, "albumProgress").mapToItem(null, 0, 0).y
                   >= header.mapToItem(null, 0, header.height).y)
            compare(stepTitles(page), ["Text 1", "Text 2", "Text 3", "Text 4", "Text 5"])
            compare(model.kept.length, 1)

            model.goBack()
            tryCompare(stack, "depth", 1)
            // My Albums lists it under its whole title.
            model.tab = "mine"
            tryVerify(() => findChild(stack.currentItem, "keptTitle") !== null)
            const kept = findChild(stack.currentItem, "keptTitle")
            waitForRendering(kept)
            compare(kept.text, "Home Row Heroes")
            verify(!kept.truncated)
            // Its row opens its page again.
            mouseClick(kept)
            tryCompare(stack, "depth", 2)
            Appearance.reducesAppMotion = false
        }

        function test_tabsChangeTheContent() {
            const model = AlbumsFixtures.makeModel(3, false)
            const view = createTemporaryObject(albumsView, root, { model: model })
            const page = findChild(view, "albumsStack").currentItem
            model.tab = "all"
            tryVerify(() => findChild(page, "unavailableBanner") && findChild(page, "unavailableBanner").visible)
            model.tab = "mine"
            tryVerify(() => findChild(page, "emptyMine") && findChild(page, "emptyMine").visible)
        }
    }
}
