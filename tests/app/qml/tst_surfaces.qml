import QtQuick
import QtTest
import Keystrel.UI

Item {
    id: root
    width: 800
    height: 600

    Component { id: surface; CardSurface { Item { implicitWidth: 100; implicitHeight: 50 } } }
    Component { id: infoTile; InfoTile { emoji: "rocket"; value: "7" } }
    Component { id: insight; InsightTile { width: 200; title: "Pace"; value: "62 wpm"; detail: "Faster than usual" } }
    Component { id: widget; WidgetCard { width: 400; title: "Speed"; Rectangle { implicitWidth: 50; implicitHeight: 50 } } }
    Component { id: header; SectionHeader { title: "Recent" } }
    Component { id: avatar; Avatar { size: 44 } }
    Component { id: tag; Tag { text: "New"; tint: "green" } }
    Component { id: banner; Banner { width: 400; title: "Saved" } }
    Component { id: caps; KeyCaps {} }
    Component {
        id: mirroredCaps
        Item {
            width: 200
            height: 30
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            KeyCaps { symbol: "Ctrl+M" }
        }
    }
    Component { id: emoji; EmojiIcon { emoji: "rocket"; size: "hero" } }
    Component { id: flag; FlagImage {} }
    Component { id: brand; AppBrand {} }
    Component { id: symbol; SymbolImage { name: "square.stack.fill"; width: 32; height: 32 } }

    TestCase {
        name: "Surfaces"
        when: windowShown

        function test_paddingOfEachKind() {
            const card = createTemporaryObject(surface, root)
            compare(card.implicitWidth, 140)
            compare(card.implicitHeight, 90)
            card.kind = "panel"
            compare(card.topPadding, 8)
            compare(card.bottomPadding, 12)
            compare(card.leftPadding, 16)
            compare(card.background.radius, 15)
            compare(card.background.color, ColorTokens.panelFill)
            card.padded = false
            compare(card.implicitWidth, 100)
            card.kind = "inset"
            card.padded = true
            compare(card.implicitHeight, 74)
        }

        function test_infoTileReservesWidthAndDropsTheEmojiWhenNarrow() {
            const tile = createTemporaryObject(infoTile, root, { reserving: ["000"] })
            const narrow = tile.implicitWidth
            tile.value = "99"
            waitForItemPolished(tile)
            compare(tile.implicitWidth, narrow)
            tile.value = "12345"
            tryVerify(() => tile.implicitWidth > narrow)

            const filling = createTemporaryObject(infoTile, root, { fillsWidth: true, width: 200 })
            verify(filling.showsEmoji)
            filling.width = 107.5
            verify(!filling.showsEmoji)
            filling.width = 108
            verify(filling.showsEmoji)
        }

        function test_insightTileKeepsItsSizeWhileLoading() {
            const loaded = createTemporaryObject(insight, root)
            const loading = createTemporaryObject(insight, root, { isPlaceholder: true })
            compare(loading.implicitHeight, loaded.implicitHeight)
            verify(findChild(loading, "valueBar").visible)
            verify(findChild(loading, "detailBar").visible)
            verify(!findChild(loaded, "valueBar").visible)
            const reserved = createTemporaryObject(insight, root, { reservesTwoValueLines: true })
            const twoLines = createTemporaryObject(insight, root, { value: "a long figure\nthat wraps" })
            compare(reserved.implicitHeight, twoLines.implicitHeight)
        }

        function test_widgetCardNoteAndDescription() {
            const card = createTemporaryObject(widget, root, { note: "" , description: "" })
            verify(!findChild(card, "note").visible)
            verify(findChild(card, "description").visible)
            card.description = undefined
            verify(!findChild(card, "description").visible)
            card.note = "Last 30 days"
            verify(findChild(card, "note").visible)
        }

        function test_sectionHeaderWithoutSubtitle() {
            const row = createTemporaryObject(header, root)
            verify(!findChild(row, "subtitle").visible)
        }
    }

    TestCase {
        name: "Pieces"
        when: windowShown

        function test_avatarShowsInitialsWithoutAPicture() {
            const person = createTemporaryObject(avatar, root, { name: "ada lovelace" })
            compare(person.initials, "AL")
            verify(!person.showsPicture)
            compare(findChild(person, "picture").pixels, 64)
            person.name = "  "
            compare(findChild(person, "initials").text, "?")
        }

        function test_tagWithoutSymbol() {
            const plain = createTemporaryObject(tag, root)
            const symbol = createTemporaryObject(tag, root, { systemImage: "star.fill" })
            verify(!findChild(plain, "symbol").visible)
            compare(symbol.implicitHeight, plain.implicitHeight)
        }

        function test_bannerSeveritiesAndClose() {
            const note = createTemporaryObject(banner, root, { severity: "warning" })
            compare(note.look.fill, ColorTokens.warningBannerFill)
            verify(!findChild(note, "closeButton").visible)
            verify(!findChild(note, "message").visible)
            const shortHeight = note.implicitHeight
            note.message = "A long explanation that keeps going so that it wraps onto more than one line of the banner."
            tryVerify(() => note.implicitHeight > shortHeight)
            note.closable = true
            let closes = 0
            note.close.connect(() => ++closes)
            mouseClick(findChild(note, "closeButton"))
            compare(closes, 1)
            note.severity = "info"
            compare(findChild(note, "symbol").color, ColorTokens.accent)
        }

        function test_keyCaps() {
            const empty = createTemporaryObject(caps, root, { symbol: "" })
            compare(empty.implicitWidth, 0)
            compare(empty.Accessible.name, "")
            const twice = createTemporaryObject(caps, root, { symbol: "ll" })
            compare(twice.implicitWidth, 26 * 2 + 2)
            compare(twice.implicitHeight, 22)
        }

        function test_aKeyCombinationReadsLeftToRightInAMirroredLayout() {
            const mirrored = createTemporaryObject(mirroredCaps, root)
            const row = mirrored.children[0]
            waitForRendering(row)
            verify(row.children[0].x < row.children[1].x, "Ctrl stands before M")
        }

        function test_emojiFlagsAndBrand() {
            const icon = createTemporaryObject(emoji, root)
            compare(icon.width, 56)
            verify(icon.Accessible.ignored)
            tryCompare(icon, "status", Image.Ready)
            const german = createTemporaryObject(flag, root, { code: "de" })
            verify(!german.isGlobe)
            compare(german.width, 21)
            const unknown = createTemporaryObject(flag, root, { code: "xx" })
            verify(unknown.isGlobe)
            const mark = createTemporaryObject(brand, root)
            compare(mark.Accessible.name, "Keystrel")
        }

        // The symbol's picture is painted once and kept in a texture: each change must paint it again.
        function test_symbolPaintsAgainWhenItsColourOrSizeChanges() {
            const icon = createTemporaryObject(symbol, root, { x: 300, y: 300, color: "red" })
            const isInk = (x, y, ink) => {
                const pixel = grabImage(root).pixel(300 + x, 300 + y)
                return Math.abs(pixel.r - ink.r) < 0.1 && Math.abs(pixel.b - ink.b) < 0.1
            }
            waitForRendering(icon)
            tryVerify(() => isInk(16, 16, Qt.color("red")))
            icon.color = "blue"
            tryVerify(() => isInk(16, 16, Qt.color("blue")))
            verify(!isInk(32, 32, Qt.color("blue")))
            icon.width = 64
            icon.height = 64
            tryVerify(() => isInk(32, 32, Qt.color("blue")))
        }

        // Symbols that draw the same picture share one texture: a change to one must leave the others as
        // they were, and the last one left must keep drawing.
        function test_symbolsOfOnePictureChangeAndGoOneByOne() {
            const isInk = (x, y, ink) => {
                const pixel = grabImage(root).pixel(x, y)
                return Math.abs(pixel.r - ink.r) < 0.1 && Math.abs(pixel.b - ink.b) < 0.1
            }
            const first = createTemporaryObject(symbol, root, { x: 100, y: 400, color: "red" })
            const second = createTemporaryObject(symbol, root, { x: 200, y: 400, color: "red" })
            tryVerify(() => isInk(116, 416, Qt.color("red")) && isInk(216, 416, Qt.color("red")))
            second.color = "blue"
            tryVerify(() => isInk(216, 416, Qt.color("blue")))
            verify(isInk(116, 416, Qt.color("red")))
            second.color = "red"
            first.destroy()
            tryVerify(() => !isInk(116, 416, Qt.color("red")))
            waitForRendering(root)
            verify(isInk(216, 416, Qt.color("red")))
            const third = createTemporaryObject(symbol, root, { x: 300, y: 400, color: "red" })
            tryVerify(() => isInk(316, 416, Qt.color("red")))
        }
    }
}
