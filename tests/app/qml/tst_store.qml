import QtQuick
import QtQuick.Controls
import QtTest
import Keystrel.UI
import Keystrel.Albums
import Keystrel.AlbumsFixtures
import Keystrel.Store
import Keystrel.StoreViewFixtures

// The album store's views: the spotlight carousel, a click on a card or its button, the shelf card's pages,
// the rail's chevrons, the spotlight's arrangement by width and the store tab over a made-up album service.
Item {
    id: root
    width: 1200
    height: 800

    Component { id: banner; StoreSpotlightBanner { width: 800; height: 380 } }
    Component { id: spotlightRow; StoreSpotlightRow {} }
    Component { id: spotlightTile; StoreSpotlightTile { width: 260; height: 180 } }
    Component { id: shelfRow; StoreShelfRow { width: 420 } }
    Component { id: shelfCard; StoreShelfCard {} }
    Component { id: railView; StoreRail { width: 512 } }
    Component { id: railCard; StoreRailCard { required property int index; item: StoreViewFixtures.card(index) } }
    Component { id: storeContent; AlbumsStoreContent { width: 1100 } }
    Component { id: skeleton; StoreSkeleton {} }
    Component { id: coverFill; CoverFill { width: 200; height: 120; points: 120 } }
    Component { id: spy; SignalSpy {} }

    function slide(index, folder) {
        return StoreViewFixtures.slide(index, folder === true)
    }

    function card(index, action) {
        return StoreViewFixtures.card(index, action || "")
    }

    TestCase {
        name: "StoreViews"
        when: windowShown

        function cleanup() {
            Appearance.reducesAppMotion = false
        }

        function test_theCarouselAdvancesWaitsUnderThePointerAndStandsStillWithoutMotion() {
            const view = createTemporaryObject(banner, root, { items: [root.slide(1), root.slide(2), root.slide(3)] })
            const advance = findChild(view, "advance")
            compare(advance.interval, 4000)
            verify(advance.running)
            advance.triggered()
            compare(view.index, 1)
            advance.triggered()
            advance.triggered()
            compare(view.index, 0)
            verify(advance.running)

            mouseMove(view, 100, 100)
            tryCompare(view, "isHovered", true)
            verify(!advance.running)
            mouseMove(root, 1150, 790)
            tryCompare(view, "isHovered", false)
            verify(advance.running)

            Appearance.reducesAppMotion = true
            verify(!advance.running)
            findChild(view, "bannerDots").pageChosen(2)
            compare(view.index, 2)
            verify(!advance.running)

            const single = createTemporaryObject(banner, root, { items: [root.slide(1)] })
            Appearance.reducesAppMotion = false
            verify(!findChild(single, "advance").running)
            verify(!findChild(single, "bannerDots").visible)
        }

        // A spotlight title cut short shows whole in a tooltip under the pointer.
        function test_aLongSpotlightTitleShowsWholeOnHover_data() {
            return [{ tag: "banner", component: banner, title: "bannerTitle" },
                    { tag: "tile", component: spotlightTile, title: "spotlightTitle" }]
        }

        function test_aLongSpotlightTitleShowsWholeOnHover(data) {
            const longTitle = "The longest album title of the whole store, about every speed and every language there is, twice over"
            const view = createTemporaryObject(data.component, root, data.tag === "banner"
                                               ? { items: [StoreViewFixtures.slide(1, false, longTitle)] }
                                               : { item: StoreViewFixtures.slide(1, false, longTitle) })
            const title = findChild(view, data.title)
            verify(title.truncated, "the title is cut short")
            const tip = ToolTip.toolTip
            mouseMove(title, 10, 5)
            tryCompare(tip, "visible", true)
            compare(tip.text, longTitle)
            mouseMove(root, 1150, 790)
            tryCompare(tip, "visible", false)
        }

        function test_aBannerPastItsSlidesShowsTheFirstAndOpensIt() {
            const view = createTemporaryObject(banner, root, { items: [root.slide(1), root.slide(2, true)], index: 5 })
            compare(findChild(view, "bannerTitle").text, "Slide 1")
            const opened = createTemporaryObject(spy, root, { target: view, signalName: "open" })
            mouseClick(view, 700, 40)
            compare(opened.count, 1)
            compare(opened.signalArguments[0][0], root.slide(1).id)
            view.index = 1
            compare(findChild(view, "getButton").title, "View")
            compare(findChild(view, "bannerDescription").text, "")
            verify(!findChild(view, "bannerDescription").visible)

            const empty = createTemporaryObject(banner, root, { items: [], showsAll: true })
            const none = createTemporaryObject(spy, root, { target: empty, signalName: "open" })
            mouseClick(empty, 400, 100)
            compare(none.count, 0)
            verify(findChild(empty, "viewAll").visible)
        }

        function test_theRowAndItsButtonOpenTheEntryOnceEach() {
            const row = createTemporaryObject(shelfRow, root, { item: root.card(1) })
            const opened = createTemporaryObject(spy, root, { target: row, signalName: "activated" })
            mouseClick(findChild(row, "getButton"))
            compare(opened.count, 1)
            mouseClick(row, 200, 20)
            compare(opened.count, 2)
            compare(findChild(row, "getButton").title, "Get")
            compare(findChild(createTemporaryObject(shelfRow, root, { item: root.card(2, "open") }), "getButton").title,
                    "Open")
            compare(findChild(createTemporaryObject(shelfRow, root, { item: root.card(3, "view") }), "getButton").title,
                    "View")
        }

        function test_shelfPagesMoveWithinThePagesAndFollowTheWidth() {
            const items = [0, 1, 2, 3, 4, 5, 6].map(index => root.card(index))
            const view = createTemporaryObject(shelfCard, root, { width: 500, title: "Classics", items: items })
            compare(view.pageCount, 3)
            const dots = findChild(view, "pageDots")
            verify(dots.visible)
            dots.pageChosen(2)
            compare(view.page, 2)
            verify(view.forward)
            dots.pageChosen(1)
            compare(view.page, 1)
            verify(!view.forward)
            dots.pageChosen(3)
            dots.pageChosen(-1)
            compare(view.page, 1)
            verify(!view.forward)
            view.page = 2
            view.width = 800
            compare(view.pageCount, 2)
            compare(view.page, 1)

            const few = createTemporaryObject(shelfCard, root, { width: 500, items: items.slice(0, 3) })
            verify(!findChild(few, "pageDots").visible)
        }

        function test_railChevronsStepByAScreenfulAndHideWhenEverythingFits() {
            // Cards that the rail drops before they were placed run nothing afterwards.
            failOnWarning(/invalid context|is not a function/)
            const items = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map(index => ({ id: "a" + index }))
            const view = createTemporaryObject(railView, root, { title: "Popular", items: items, card: railCard })
            compare(view.visibleCount, 3)
            const back = findChild(view, "railBack")
            const forward = findChild(view, "railForward")
            verify(back.visible && !back.enabled && forward.enabled)
            view.scroll(view.visibleCount)
            compare(view.leadingIndex, 3)
            verify(back.enabled)
            view.scroll(100)
            tryCompare(view, "canScrollForward", false)
            verify(view.leadingIndex >= 6)
            view.items = items.slice(0, 2)
            compare(view.leadingIndex, 0)
            verify(!findChild(view, "railBack").visible)
        }

        function test_theSpotlightArrangesBannerAndTilesByWidth() {
            const tiles = [root.slide(4), root.slide(5), root.slide(6)]
            const wide = createTemporaryObject(spotlightRow, root, { width: 1000, slides: [root.slide(1)], tiles: tiles })
            compare(wide.height, 380)
            compare(findChild(wide, "banner").width, 1000 - 393.6 - 16)
            verify(findChild(wide, "tiles").visible)
            const narrow = createTemporaryObject(spotlightRow, root, { width: 500, slides: [root.slide(1)], tiles: tiles })
            compare(narrow.height, 300)
            verify(!findChild(narrow, "tiles").visible)
            const tilesOnly = createTemporaryObject(spotlightRow, root, { width: 800, slides: [], tiles: tiles })
            compare(findChild(tilesOnly, "tiles").columns, 4)
            compare(tilesOnly.height, 182)
            verify(!findChild(tilesOnly, "banner").visible)
        }

        function test_theSkeletonSwitchesAtTheSpotlightsWidthsAndReadsAsOneElement() {
            const cases = [[900, true, 380], [759, false, 380], [559, false, 300]]
            for (const [width, tiles, height] of cases) {
                const view = createTemporaryObject(skeleton, root, { width: width })
                compare(findChild(view, "skeletonTiles").visible, tiles, width)
                compare(findChild(view, "skeletonSpotlight").height, height, width)
                compare(view.Accessible.name, "Loading albums")
            }
            // Three shelf cards in one row at 1200 points; at 1000 the third takes a row of its own.
            const shelfTops = view => {
                const cards = findChild(view, "skeletonShelves").children
                return Array.from(cards).filter(card => card.visible).map(card => card.y)
            }
            const wide = createTemporaryObject(skeleton, root, { width: 1200 })
            tryVerify(() => shelfTops(wide).length === 3 && shelfTops(wide).every(top => top === 0))
            const middle = createTemporaryObject(skeleton, root, { width: 1000 })
            tryVerify(() => shelfTops(middle)[0] === 0 && shelfTops(middle)[1] === 0 && shelfTops(middle)[2] > 0)
        }

        function test_aCoverThatCannotBeReadKeepsThePlaceholderAndAReadOneGivesADarkBackdrop() {
            const refused = createTemporaryObject(coverFill, root, { url: "http://covers.example/a.png" })
            const none = createTemporaryObject(spy, root, { target: refused, signalName: "loaded" })
            wait(200)
            compare(none.count, 0)
            verify(!findChild(refused, "coverImage").hasImage)
            compare(findChild(refused, "coverImage").backdrop, StoreRules.placeholderColor)

            // Listened to before the address is set: a picture already in the cache is handed on at once.
            const cover = createTemporaryObject(coverFill, root)
            const loaded = createTemporaryObject(spy, root, { target: cover, signalName: "loaded" })
            cover.url = "qrc:/keystrel/Brand/Emblem.svg"
            tryCompare(loaded, "count", 1, 5000)
            const backdrop = loaded.signalArguments[0][0]
            verify(backdrop.hsvValue >= 0.14 - 0.01 && backdrop.hsvValue <= 0.27 + 0.01, backdrop.hsvValue)
            verify(backdrop.hsvSaturation <= 0.6 + 0.01)
        }

        function test_theStoreTabShowsTheOfflineNoticeOrTheStorefrontAndOpensItsEntries() {
            // Every card of the storefront takes the value its block hands it.
            failOnWarning(/Unable to assign|undefined/)
            const offline = createTemporaryObject(storeContent, root, { model: AlbumsFixtures.makeModel(3, false) })
            verify(findChild(offline, "offlineNotice").visible)
            verify(!findChild(offline, "storefront").visible)

            const model = AlbumsFixtures.makeModel(4, true)
            const view = createTemporaryObject(storeContent, root, { model: model })
            verify(findChild(view, "storeSkeleton").visible)
            model.loadStore()
            tryVerify(() => findChild(view, "storefront").visible)
            verify(!findChild(view, "storeSkeleton").visible)
            const shelf = findChild(view, "block:shelves:New This Week")
            verify(shelf)
            tryVerify(() => findChild(shelf, "viewAll") !== null)
            mouseClick(findChild(shelf, "viewAll"))
            compare(model.tab, "all")

            // The folder row's card shows its folder and opens its page.
            model.tab = "store"
            const folders = findChild(view, "block:folders:Folders")
            verify(folders)
            const row = findChild(folders, "railRow")
            tryVerify(() => row.itemAtIndex(0) !== null)
            const card = row.itemAtIndex(0)
            compare(card.name, "Start Here")
            compare(card.albumsCount, 4)
            compare(card.coverURLs.length, 4)
            card.clicked()
            compare(model.path.length, 1)
        }
    }
}
