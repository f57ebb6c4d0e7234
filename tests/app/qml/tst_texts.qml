import QtQuick
import QtTest
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Texts
import Keystrel.TextsFixtures

// The My Texts page, its rows and its editor sheet over models with in-memory databases.
Item {
    id: root
    width: 1100
    height: 760

    Component { id: pageComponent; CustomTextsView { anchors.fill: parent } }
    Component { id: rowComponent; CustomTextRow { width: 800 } }
    // A row as the Arabic interface holds it: mirrored from far above.
    Component {
        id: mirroredRow
        Item {
            property alias row: row
            property alias item: row.item
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            Item { CustomTextRow { id: row; width: 800 } }
        }
    }

    Component {
        id: searchComponent
        Item {
            property bool mirrored
            property alias field: field
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            Item { SearchField { id: field; width: 240; placeholder: "Search custom texts" } }
        }
    }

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

    function find(item, name) {
        return findAll(item, name)[0] || null
    }

    function text(title, extra) {
        return Object.assign({ title: title, content: "one two three four five" }, extra || {})
    }

    function openPage(test, texts, language) {
        const model = TextsFixtures.makeModel(texts, language || "en")
        const page = test.createTemporaryObject(pageComponent, root, { model: model })
        test.waitForRendering(page)
        return page
    }

    function shownContent(page) {
        return find(page, "pageContent").shown
    }

    TestCase {
        name: "MyTextsPage"
        when: windowShown

        function test_choosesTheFailureTheEmptyStateTheSearchOrTheList() {
            let page = openPage(this, [])
            compare(shownContent(page), "empty")
            page.model.searchText = "anything"
            compare(shownContent(page), "empty")
            verify(find(page, "emptyView").description.indexOf("typed in English.") > 0)

            page = openPage(this, [text("Morning pages"), text("Evening notes")])
            compare(shownContent(page), "list")
            page.model.searchText = "   "
            compare(shownContent(page), "list")
            compare(find(page, "list").count, 2)
            page.model.searchText = " zebra "
            compare(shownContent(page), "noResults")
            compare(find(page, "noResultsView").title, "No Results for “ zebra ”")

            TextsFixtures.breakTextReads()
            page.model.load()
            compare(shownContent(page), "failure")
            verify(page.model.items.length === 2)
            verify(find(page, "retryButton").visible)
        }

        function test_theMenuNeedsARowAndNamesItsHighlight() {
            const page = openPage(this, [text("Starred", { highlighted: true })])
            const list = find(page, "list")
            mouseClick(list, list.width / 2, list.height - 20, Qt.RightButton)
            verify(!list.textMenu.visible)
            mouseClick(find(list, "row"), 200, 10, Qt.RightButton)
            tryVerify(() => list.textMenu.opened)
            compare(list.textMenu.item.title, "Starred")
            compare(list.textMenu.itemAt(1).text, "Remove Highlight")
            compare(list.textMenu.itemAt(1).icon.source, "qrc:/keystrel/Icons/star.slash.svg")
            list.textMenu.close()
        }

        // A duplicate lands beside its original; the menu's Delete then asks about the row it was opened on.
        function test_aRightClickSelectsTheRowItsMenuActsOn() {
            const page = openPage(this, [text("Original"), text("Original copy", { ageHours: 2 })])
            const list = find(page, "list")
            page.selection = page.model.items[0].id
            const copy = list.itemAtIndex(1)
            mouseClick(copy, 200, 20, Qt.RightButton)
            tryVerify(() => list.textMenu.opened)
            compare(list.textMenu.item.title, "Original copy")
            compare(page.selection, page.model.items[1].id)
            list.textMenu.close()
        }

        function test_theMenuKeyOpensTheSelectedRowsMenu_data() {
            return [{ tag: "Menu", key: Qt.Key_Menu, modifiers: Qt.NoModifier },
                    { tag: "Shift+F10", key: Qt.Key_F10, modifiers: Qt.ShiftModifier }]
        }
        function test_theMenuKeyOpensTheSelectedRowsMenu(data) {
            const page = openPage(this, [text("First"), text("Second", { ageHours: 2 })])
            const list = find(page, "list")
            list.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key, data.modifiers)
            verify(!list.textMenu.visible)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(page.selection, page.model.items[1].id)
            keyClick(data.key, data.modifiers)
            tryVerify(() => list.textMenu.opened)
            compare(list.textMenu.item.title, "Second")
            // Below the start of the row, not at the pointer.
            const row = list.itemAtIndex(1)
            compare(list.textMenu.parent, row)
            compare(list.textMenu.y, row.height - 8)
            list.textMenu.close()
        }

        // As the kit's controls: a click leaves the list without its ring, the keyboard brings it.
        function test_theListShowsItsRingOnlyWhenTheKeyboardReachedIt() {
            const page = openPage(this, [text("First")])
            const list = find(page, "list")
            const row = find(list, "row")
            mouseClick(row, 300, 30)
            verify(list.activeFocus)
            verify(!list.visualFocus)
            // Back before the list and into it again.
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(!list.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(list.holdsKeyboard)
            verify(list.visualFocus)
            mouseClick(row, 300, 30)
            verify(!list.visualFocus)
        }

        function test_theDeleteKeyAsksAboutTheSelectedTextOnly() {
            const page = openPage(this, [text("Doomed"), text("Kept", { ageHours: 2 })])
            const list = find(page, "list")
            list.forceActiveFocus()
            keyClick(Qt.Key_Delete)
            verify(!page.pendingDeletion.isValid)

            mouseClick(findAll(list, "row")[0], 300, 30)
            compare(page.selection, page.model.items[0].id)
            keyClick(Qt.Key_Delete)
            compare(page.pendingDeletion.title, "Doomed")
            const dialog = findAll(Overlay.overlay, "deletionScaffold")[0]
            compare(dialog.title, "Delete “Doomed”?")
            keyClick(Qt.Key_Escape)
            verify(list.activeFocus)
            verify(!page.pendingDeletion.isValid)
            compare(page.model.items.length, 2)

            keyClick(Qt.Key_Delete)
            mouseClick(find(dialog, "primaryButton"))
            verify(!page.pendingDeletion.isValid)
            compare(page.model.items.map(item => item.title), ["Kept"])
        }

        // The magnifier and the room kept for it stand at the leading edge: on the right in Arabic.
        function test_theSearchMagnifierStandsAtTheLeadingEdge() {
            for (const mirrored of [false, true]) {
                const field = createTemporaryObject(searchComponent, root, { mirrored: mirrored }).field
                waitForRendering(field)
                const magnifier = find(field.background, "magnifier")
                const centre = magnifier.mapToItem(field, magnifier.width / 2, 0).x
                compare(centre < field.width / 2, !mirrored, "the magnifier's side")
                compare(field.leftPadding > field.rightPadding, !mirrored, "the text's room beside it")
            }
        }

        function test_aDoubleClickPractisesTheRow() {
            const page = openPage(this, [text("Practise me")])
            mouseDoubleClickSequence(find(find(page, "list"), "row"), 300, 30)
            compare(TextsFixtures.screens(), ["practice"])
        }

        function test_newTextOpensAnEmptyEditorInThePracticeLanguageFocusedOnTheTitle() {
            const page = openPage(this, [], "de")
            mouseClick(find(page, "newTextButton"))
            compare(page.model.draft.languageCode, "de")
            const state = findAll(Overlay.overlay, "customTextEditor")[0].editing
            verify(state !== undefined)
            const title = findAll(Overlay.overlay, "titleField")[0]
            tryVerify(() => title.activeFocus)
            compare(findAll(Overlay.overlay, "languagePicker")[0].currentText, "German")

            keyClick(Qt.Key_Escape)
            verify(!page.model.draft.isValid)
            compare(page.model.items.length, 0)
        }

        function test_ctrlReturnCreatesAndReturnStartsANewLine() {
            const page = openPage(this, [])
            page.model.practiceAfterCreation = false
            page.model.newDraft()
            const title = findAll(Overlay.overlay, "titleField")[0]
            tryVerify(() => title.activeFocus)
            for (const key of "note")
                keyClick(key)
            const area = findAll(Overlay.overlay, "contentArea")[0]
            const editor = findAll(area, "editor")[0]
            editor.forceActiveFocus()
            editor.insert(0, "one two three four")
            keyClick(Qt.Key_Return)
            editor.insert(editor.length, "five six")
            compare(editor.text, "one two three four\nfive six")
            verify(page.model.draft.isValid)
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            verify(!page.model.draft.isValid)
            compare(page.model.items.map(item => item.title), ["note"])
        }
    }

    TestCase {
        name: "CustomTextEditor"
        when: windowShown

        function test_theCountsRowTurnsToTheDangerColourPastTheLimit() {
            const page = openPage(this, [])
            page.model.newDraft()
            const state = findAll(Overlay.overlay, "customTextEditor")[0].editing
            const count = findAll(Overlay.overlay, "lengthCount")[0]
            state.content = "word ".repeat(1000)
            compare(count.text, "5000 / 5000")
            compare(String(count.color), String(ColorTokens.secondaryLabel))
            state.content = "word ".repeat(1000) + "x"
            compare(count.text, "5001 / 5000")
            compare(String(count.color), String(ColorTokens.danger))
            compare(findAll(Overlay.overlay, "wordCount")[0].text, "Words: 1001")
        }

        // Problem rows that appear on Create and go with the next keys move nothing above them: the sheet's top
        // edge stays where it opened.
        function test_theSheetsTopEdgeStaysWhileProblemsComeAndGo() {
            const page = openPage(this, [])
            page.model.newDraft()
            const editor = findAll(Overlay.overlay, "customTextEditor")[0]
            const top = () => editor.mapToItem(null, 0, 0).y
            waitForRendering(editor)
            const opened = top()
            const height = editor.height
            editor.editing.create()
            tryVerify(() => editor.height > height, 3000, "the problem rows show")
            waitForRendering(editor)
            compare(top(), opened)
            editor.editing.title = "A fine title"
            editor.editing.content = "one two three four five"
            tryVerify(() => editor.height === height, 3000, "the problem rows go")
            waitForRendering(editor)
            compare(top(), opened)
        }

        function test_aContentIssueOnCreateFocusesTheContentEditor() {
            const page = openPage(this, [])
            page.model.newDraft()
            const state = findAll(Overlay.overlay, "customTextEditor")[0].editing
            state.title = "A fine title"
            state.content = "short"
            state.create()
            const editor = findAll(findAll(Overlay.overlay, "contentArea")[0], "editor")[0]
            tryVerify(() => editor.activeFocus)
            compare(page.model.items.length, 0)
        }

        // The content's menu acts through the editor: what it can do is enabled, Cut reaches the draft's checks
        // and is undone in one step, and Escape closes the menu without cancelling the sheet.
        function test_theContentsMenuEditsThroughTheEditor() {
            const page = openPage(this, [])
            page.model.newDraft()
            const state = findAll(Overlay.overlay, "customTextEditor")[0].editing
            const area = findAll(Overlay.overlay, "contentArea")[0]
            const editor = find(area, "editor")
            const menu = area.editMenu
            const item = name => find(menu.contentItem, name)
            editor.forceActiveFocus()
            editor.insert(0, "one two three")
            editor.select(4, 7)
            const onSelection = editor.positionToRectangle(5)
            mouseClick(editor, onSelection.x, onSelection.y + onSelection.height / 2, Qt.RightButton)
            tryVerify(() => menu.opened)
            compare(editor.selectedText, "two")
            const enabled = ["undoItem", "redoItem", "cutItem", "copyItem", "deleteItem", "selectAllItem"]
                .map(name => item(name).enabled)
            compare(enabled, [true, false, true, true, true, true])

            mouseClick(item("cutItem"))
            tryVerify(() => !menu.visible)
            compare(editor.text, "one  three")
            compare(state.content, "one  three")
            tryVerify(() => editor.activeFocus)
            verify(editor.canPaste)

            keyClick(Qt.Key_Menu)
            tryVerify(() => menu.opened)
            compare(menu.currentIndex, 0)
            verify(item("pasteItem").enabled)
            verify(!item("cutItem").enabled)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menu.visible)
            verify(page.model.draft.isValid)

            keyClick(Qt.Key_F10, Qt.ShiftModifier)
            tryVerify(() => menu.opened)
            keyClick(Qt.Key_Return)
            tryVerify(() => !menu.visible)
            compare(editor.text, "one two three")
            compare(editor.selectedText, "two")
            tryVerify(() => editor.activeFocus)
            keyClick(Qt.Key_Escape)
            verify(!page.model.draft.isValid)
        }

        function test_theLeftOutWarningTakesTheSingularForOneCharacter() {
            const page = openPage(this, [])
            page.model.newDraft()
            const state = findAll(Overlay.overlay, "customTextEditor")[0].editing
            const banner = findAll(Overlay.overlay, "leftOutBanner")[0]
            verify(!banner.visible)
            state.content = "one ß two"
            verify(banner.visible)
            compare(banner.message, "The English keyboard can't type ß, so it is removed when the text is saved.")
            state.content = "one ß two ä"
            compare(banner.message, "The English keyboard can't type ß ä, so they are removed when the text is saved.")
        }
    }

    TestCase {
        name: "CustomTextRow"
        when: windowShown

        function item(extra) {
            return TextsFixtures.item(Object.assign({
                id: "0", title: "A title", content: "Some content", languageCode: "en", isRightToLeft: false,
                totalWords: 1234, createdAt: new Date(), isHighlighted: false, runs: 0, bestWpm: null, lastWpm: null
            }, extra))
        }

        function figures(row) {
            return findAll(row, "figure").map(figure => figure.text)
        }

        function test_showsTheFiguresWithADashForSpeedsNeverRun() {
            let row = createTemporaryObject(rowComponent, root, { item: item({}) })
            compare(figures(row), ["1,234", "–", "–", "0"])
            row = createTemporaryObject(rowComponent, root, { item: item({ runs: 3, bestWpm: 72.5, lastWpm: 0.4 }) })
            compare(figures(row), ["1,234", "73", "0", "3"])
            row = createTemporaryObject(rowComponent, root, { item: item({ runs: 1, bestWpm: NaN, lastWpm: Infinity }) })
            compare(figures(row), ["1,234", "–", "–", "1"])
        }

        function test_theAgeIsToldFromTheMomentGiven() {
            const written = new Date(2025, 2, 6, 15, 0)
            const row = createTemporaryObject(rowComponent, root, {
                item: item({ createdAt: written }), now: new Date(2025, 2, 6, 15, 2) })
            compare(find(row, "age").text, "2 minutes ago")
            row.now = new Date(2025, 2, 6, 15, 5)
            compare(find(row, "age").text, "5 minutes ago")
        }

        function test_theStarShowsTheHighlight() {
            const plain = createTemporaryObject(rowComponent, root, { item: item({}) })
            compare(find(plain, "star").title, "Highlight Text")
            compare(find(plain, "star").systemImage, "star")
            compare(find(plain, "star").tint, undefined)
            const starred = createTemporaryObject(rowComponent, root, { item: item({ isHighlighted: true }) })
            compare(find(starred, "star").title, "Remove Highlight")
            compare(find(starred, "star").systemImage, "star.fill")
            compare(find(starred, "star").tint, ColorTokens.timingSlow)
        }

        function test_aRightToLeftTextStartsItsLinesAtTheRightWhileTheTitleKeepsTheInterfacesSide() {
            const row = createTemporaryObject(rowComponent, root, {
                item: item({ title: "رسالة", content: "مرحبا بكم", languageCode: "ar", isRightToLeft: true })
            })
            compare(find(row, "excerpt").effectiveHorizontalAlignment, Text.AlignRight)
            compare(find(row, "title").effectiveHorizontalAlignment, Text.AlignLeft)
            const english = createTemporaryObject(rowComponent, root, { item: item({}) })
            compare(find(english, "excerpt").effectiveHorizontalAlignment, Text.AlignLeft)
        }

        // In the Arabic interface the title takes its leading edge, the right, while each excerpt keeps
        // its own text's direction, as the practice text does.
        function test_aMirroredRowAlignsEachExcerptByItsOwnText() {
            const english = createTemporaryObject(mirroredRow, root, { item: item({}) })
            compare(find(english.row, "title").effectiveHorizontalAlignment, Text.AlignRight)
            compare(find(english.row, "excerpt").effectiveHorizontalAlignment, Text.AlignLeft)
            const arabic = createTemporaryObject(mirroredRow, root, {
                item: item({ title: "رسالة", content: "مرحبا بكم", languageCode: "ar", isRightToLeft: true }) })
            compare(find(arabic.row, "excerpt").effectiveHorizontalAlignment, Text.AlignRight)
        }
    }
}
