import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Keystrel.UI
import Keystrel.Shell
import Keystrel.ShellFixtures
import Keystrel.Texts as Texts
import Keystrel.Home

Item {
    id: root
    width: 800
    height: 600

    readonly property AppNavigation navigation: ShellFixtures.navigation()
    PracticeBridge { id: bridge; model: ShellFixtures.practice() }

    Component { id: iconButton; IconButton { title: "Close"; systemImage: "xmark" } }
    Component { id: prominentButton; AccentButtonStyle { text: "Start Practice" } }
    Component { id: toggleOn; ToggleSwitch { text: "Animations"; checked: true } }
    Component { id: sidebar; Sidebar { width: 200; height: 400; navigation: root.navigation } }
    Component { id: languagePicker; LanguagePicker { practice: bridge } }
    Component { id: checkedToggle; Texts.CheckToggle { text: "Practice it"; checked: true } }
    Component {
        id: longPage
        Flickable {
            width: 300
            height: 200
            contentHeight: column.height
            Column {
                id: column
                Repeater {
                    model: 12
                    IconButton { objectName: "button" + index; title: "Close"; systemImage: "xmark"; height: 40 }
                }
                SegmentedControl {
                    objectName: "segments"
                    options: [{ title: "10 Runs", value: "runs" }, { title: "1 Week", value: "week" }]
                    value: "runs"
                }
                RadioGroup {
                    objectName: "choices"
                    options: [{ title: "Light", value: "light" }, { title: "Dark", value: "dark" }]
                    value: "light"
                }
            }
        }
    }
    // A row that opens below its button, which names the row to keep in sight.
    Component {
        id: openingRow
        Flickable {
            property alias row: row
            property alias button: button
            width: 300
            height: 200
            contentHeight: column.height
            Column {
                id: column
                Item { width: 10; height: 150 }
                Item {
                    id: row
                    width: 300
                    height: 30
                    IconButton { id: button; readonly property Item revealedItem: row; title: "Run"; systemImage: "xmark" }
                }
                Item { width: 10; height: 400 }
            }
        }
    }
    // A rail of cards that scrolls sideways, below the fold of a page.
    Component {
        id: railPage
        Flickable {
            width: 300
            height: 200
            contentHeight: 600
            property alias rail: rail
            ListView {
                id: rail
                y: 400
                width: 200
                height: 40
                orientation: ListView.Horizontal
                spacing: 16
                model: 8
                delegate: IconButton { objectName: "card" + index; width: 60; height: 40; title: "Open"; systemImage: "xmark" }
            }
        }
    }
    // A page whose controls stand at its top, over parts the keyboard cannot stop at.
    Component {
        id: keyedPage
        ScrollView {
            id: page
            width: 300
            height: 200
            readonly property PageScrollKeys pageKeys: PageScrollKeys { flickable: page.contentItem }
            Keys.onPressed: event => pageKeys.handle(event)
            Column {
                IconButton { objectName: "top"; title: "Close"; systemImage: "xmark" }
                Item { width: 10; height: 600 }
            }
        }
    }
    FocusReveal { window: root.Window.window }
    Component { id: focusReturn; FocusReturn {} }
    // A sheet whose first button opens a second sheet over it.
    Component {
        id: nestedSheets
        Item {
            property alias outer: outerSheet
            property alias inner: innerSheet
            property alias first: firstButton
            property alias second: secondButton
            Popup {
                id: outerSheet
                modal: true
                focus: true
                SheetKeyboard { popup: outerSheet }
                contentItem: Row {
                    IconButton { id: firstButton; title: "Create Account"; systemImage: "xmark"; onClicked: innerSheet.open() }
                    IconButton { id: secondButton; title: "Sign Out"; systemImage: "xmark" }
                }
            }
            Popup {
                id: innerSheet
                modal: true
                focus: true
                SheetKeyboard { popup: innerSheet }
                contentItem: IconButton { title: "Register"; systemImage: "xmark" }
            }
        }
    }
    // A sheet that starts on the first control it shows: a button in its scrolling rows, below a text that
    // wraps to as many lines as asked once the rows are laid out (on one line before), and Done below them.
    Component {
        id: scrollingSheet
        SheetFrame {
            id: sheet
            property int lines: 0
            framed: false
            sheet: Component {
                Column {
                    readonly property alias page: page
                    Flickable {
                        id: page
                        width: 300
                        height: 200
                        contentHeight: rows.implicitHeight
                        ColumnLayout {
                            id: rows
                            width: parent.width
                            Text {
                                text: Array(sheet.lines * 4).fill("word word").join(" ")
                                wrapMode: Text.WordWrap
                                font.pixelSize: 16
                                Layout.fillWidth: true
                            }
                            IconButton { objectName: "firstControl"; title: "Create Account"; systemImage: "xmark" }
                            Item { implicitHeight: 400; Layout.fillWidth: true }
                        }
                    }
                    IconButton { objectName: "doneButton"; title: "Done"; systemImage: "xmark" }
                }
            }
        }
    }
    Component {
        id: buttonPair
        Row {
            property alias first: firstButton
            property alias second: secondButton
            IconButton { id: firstButton; title: "Sign Out"; systemImage: "xmark" }
            IconButton { id: secondButton; title: "Sign In"; systemImage: "xmark" }
        }
    }
    Component { id: homeAvatar; HomeIdentityHeader { width: 700; displayName: "Guest" } }

    TestCase {
        name: "FocusRings"
        when: windowShown

        function firstFocusable(item) {
            if (item.activeFocusOnTab && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = firstFocusable(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        function test_aControlReachedByTheKeyboardShowsItsRing_data() {
            return [{ tag: "icon button", component: iconButton }, { tag: "sidebar row", component: sidebar },
                    { tag: "prominent button", component: prominentButton }, { tag: "switch on", component: toggleOn },
                    { tag: "language picker", component: languagePicker },
                    { tag: "checked box", component: checkedToggle },
                    { tag: "home avatar", component: homeAvatar }]
        }
        function test_aControlReachedByTheKeyboardShowsItsRing(data) {
            const made = createTemporaryObject(data.component, root)
            waitForRendering(made)
            const control = firstFocusable(made)
            verify(control)
            if (data.tag === "home avatar")
                compare(control.objectName, "avatarButton")
            const ring = findChild(control, "focusRing")
            verify(ring)
            verify(!ring.visible)
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(ring.visible)
        }
    
        function test_theFocusGoesBackWithTheRingItShowed_data() {
            return [{ tag: "reached with Tab", reason: Qt.TabFocusReason, ring: true },
                    { tag: "clicked", reason: Qt.MouseFocusReason, ring: false }]
        }
        function test_theFocusGoesBackWithTheRingItShowed(data) {
            const button = createTemporaryObject(iconButton, root)
            const other = createTemporaryObject(iconButton, root)
            const keeper = createTemporaryObject(focusReturn, root)
            button.forceActiveFocus(data.reason)
            keeper.keep(button)
            keeper.keep(other)
            // A closing popup hands the focus back by itself, without the ring.
            other.forceActiveFocus(Qt.PopupFocusReason)
            button.forceActiveFocus(Qt.PopupFocusReason)
            keeper.giveBack(Qt.PopupFocusReason)
            verify(button.activeFocus)
            compare(button.visualFocus, data.ring)
            compare(keeper.kept, null)
        }

        function test_aControlThatWentAwayHandsTheFocusToItsGroup() {
            const group = createTemporaryObject(buttonPair, root)
            const keeper = createTemporaryObject(focusReturn, root)
            group.first.forceActiveFocus(Qt.TabFocusReason)
            keeper.keep(group.first)
            group.first.visible = false
            keeper.giveBack(Qt.PopupFocusReason)
            verify(group.second.activeFocus)
            verify(group.second.visualFocus)
        }

        function test_aSheetOverASheetGivesTheKeyboardBackWithItsRing_data() {
            return [{ tag: "its button stays", hides: false }, { tag: "its button went away", hides: true }]
        }
        function test_aSheetOverASheetGivesTheKeyboardBackWithItsRing(data) {
            const sheets = createTemporaryObject(nestedSheets, root)
            sheets.outer.open()
            tryCompare(sheets.outer, "opened", true)
            sheets.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(sheets.inner, "opened", true)
            sheets.first.visible = !data.hides
            sheets.inner.close()
            const taker = data.hides ? sheets.second : sheets.first
            tryVerify(() => taker.activeFocus)
            verify(taker.visualFocus)
            sheets.outer.close()
        }

        // The rows are laid out only after the sheet opens: a control below the first screenful is left to
        // Tab, so that the sheet shows its top, and the first control in view takes the keyboard instead.
        function test_aSheetOpensAtItsTop_data() {
            return [{ tag: "first control in view", lines: 1, first: "firstControl" },
                    { tag: "first control further down", lines: 12, first: "doneButton" }]
        }
        function test_aSheetOpensAtItsTop(data) {
            const frame = createTemporaryObject(scrollingSheet, root, { lines: data.lines })
            frame.shown = true
            tryCompare(frame, "opened", true)
            const page = frame.sheetItem.page
            const taker = findChild(frame.sheetItem, data.first)
            tryVerify(() => taker.activeFocus)
            verify(taker.visualFocus)
            wait(100)
            compare(page.contentY, 0)
            if (data.first === "doneButton") {
                keyClick(Qt.Key_Tab)
                tryVerify(() => findChild(page, "firstControl").activeFocus)
                tryVerify(() => page.contentY > 0)
            }
        }

        function test_aCardOfARailComesIntoSightAlongItAndDown() {
            const page = createTemporaryObject(railPage, root)
            const rail = page.rail
            tryVerify(() => rail.itemAtIndex(4) !== null)
            const card = rail.itemAtIndex(4)
            card.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => rail.contentX + rail.width >= card.x + card.width && rail.contentX <= card.x)
            tryVerify(() => page.contentY + page.height >= rail.y + rail.height)
            rail.itemAtIndex(0).forceActiveFocus(Qt.BacktabFocusReason)
            tryCompare(rail, "contentX", 0)
        }

        function test_pageKeysScrollAScreenfulFromAControl() {
            const page = createTemporaryObject(keyedPage, root)
            const flickable = page.contentItem
            findChild(page, "top").forceActiveFocus(Qt.TabFocusReason)
            // Once FocusReveal has seen the control.
            wait(50)
            keyClick(Qt.Key_PageDown)
            fuzzyCompare(flickable.contentY, 180, 1)
            for (let times = 0; times < 4; ++times)
                keyClick(Qt.Key_PageDown)
            compare(flickable.contentY, flickable.contentHeight - flickable.height)
            keyClick(Qt.Key_PageUp, Qt.ControlModifier)
            compare(flickable.contentY, flickable.contentHeight - flickable.height)
            for (let times = 0; times < 5; ++times)
                keyClick(Qt.Key_PageUp)
            compare(flickable.contentY, 0)
        }

        function test_aRowThatOpensBelowItsButtonComesIntoSight() {
            const page = createTemporaryObject(openingRow, root)
            page.button.forceActiveFocus(Qt.TabFocusReason)
            wait(50)
            compare(page.contentY, 0)
            page.row.height = 120
            tryVerify(() => page.contentY + page.height >= 150 + 120)
            // Taller than the page, its top stays in sight.
            page.row.height = 400
            tryVerify(() => page.contentY > 0)
            wait(50)
            verify(page.contentY <= 150)
        }

        function test_aControlReachedByTheKeyboardScrollsIntoView() {
            const page = createTemporaryObject(longPage, root)
            const last = findChild(page, "button11")
            last.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => page.contentY + page.height >= last.y + last.height)
            for (const name of ["segments", "choices"]) {
                page.contentY = 0
                const control = findChild(page, name)
                control.forceActiveFocus(Qt.TabFocusReason)
                tryVerify(() => page.contentY + page.height >= control.y + control.height, 1000, name)
            }
            const first = findChild(page, "button0")
            first.forceActiveFocus(Qt.BacktabFocusReason)
            tryCompare(page, "contentY", 0)
            // A click does not move the page.
            page.contentY = 100
            findChild(page, "button11").forceActiveFocus(Qt.MouseFocusReason)
            wait(50)
            compare(page.contentY, 100)
        }
    }
}
