import QtQuick
import QtQuick.Controls
import QtTest
import Keystrel.UI
import Keystrel.Shell
import Keystrel.ShellFixtures
import Keystrel.Practice
import Keystrel.PracticeFixtures

Item {
    id: root
    width: 900
    height: 700

    readonly property AppNavigation navigation: ShellFixtures.navigation()

    // Each test starts on a practice model of its own, in German on a German text.
    PracticeBridge { id: bridge }
    PracticeBridge { id: emptyBridge }

    Component {
        id: menus
        AppMenuBar { navigation: root.navigation; practice: bridge }
    }
    Component { id: picker; LanguagePicker { practice: bridge } }
    Component { id: sidebar; Sidebar { width: 200; height: 400; navigation: root.navigation } }
    Component {
        id: windowWithSheet
        ApplicationWindow {
            property alias sheet: frame
            width: 900
            height: 620
            visible: true
            menuBar: MenuBar { Menu { title: "File" } }
            SheetFrame {
                id: frame
                framed: false
                sheet: Component { Item { implicitWidth: 600; implicitHeight: 572 } }
            }
        }
    }
    Component {
        id: windowShowingSheet
        ApplicationWindow {
            property alias sheet: frame
            width: 900
            height: 620
            visible: true
            SheetFrame {
                id: frame
                framed: false
                shown: true
                sheet: Component { Item { implicitWidth: 600; implicitHeight: 572 } }
            }
        }
    }
    Component { id: card; ToastCard {} }
    Component { id: field; TextInput { width: 200; height: 30 } }

    function fileAction(bar, title) {
        const file = bar.menuAt(0)
        for (let i = 0; i < file.count; ++i) {
            const action = file.actionAt(i)
            if (action && (action.text === title || action.objectName === title))
                return action
        }
        return null
    }

    TestCase {
        name: "Menus"
        when: windowShown

        function init() {
            bridge.model = ShellFixtures.practice()
            navigation.setScreen("home")
            navigation.showsSettings = false
        }

        function test_theSwitchFollowsTheModeAndTheRaceAvailability() {
            const bar = createTemporaryObject(menus, root)
            const switchMode = fileAction(bar, "switchMode")
            compare(switchMode.text, "Switch to Ranked")
            verify(!switchMode.enabled)
            bridge.setCanRace(true)
            verify(switchMode.enabled)
            // Back to practice stays open when racing is not.
            bridge.model = PracticeFixtures.model("ranked")
            bridge.setCanRace(false)
            compare(bridge.model.mode, "ranked")
            compare(switchMode.text, "Switch to Practice")
            verify(switchMode.enabled)
            bridge.model = PracticeFixtures.model("album")
            verify(!switchMode.enabled)
        }

        function test_aSheetStandsBelowTheMenuBar() {
            failOnWarning(/Binding loop/)
            const made = createTemporaryObject(windowWithSheet, null)
            const sheet = made.sheet
            sheet.shown = true
            tryCompare(sheet, "opened", true)
            const bar = made.menuBar.height
            verify(bar > 0)
            tryVerify(() => sheet.height > 0 && sheet.y === Math.round(bar + (620 - bar - sheet.height) / 2))
            verify(sheet.y >= bar)
            sheet.shown = false
        }

        // The welcome tour of a first launch is shown from the moment the window is made.
        function test_aSheetShownAsItsWindowIsMadeHasItsContent() {
            const made = createTemporaryObject(windowShowingSheet, null)
            const sheet = made.sheet
            tryCompare(sheet, "opened", true)
            verify(sheet.sheetItem !== null)
            tryVerify(() => sheet.height === 572 && sheet.width === 600)
        }

        function test_aMenuHangsFromItsTitlesLeadingEdge_data() {
            return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }]
        }
        function test_aMenuHangsFromItsTitlesLeadingEdge(data) {
            const bar = createTemporaryObject(menus, root, { width: 600 })
            bar.LayoutMirroring.enabled = data.mirrored
            bar.LayoutMirroring.childrenInherit = true
            waitForRendering(bar)
            const title = bar.itemAt(1)
            mouseClick(title)
            const menu = bar.menuAt(1)
            tryCompare(menu, "opened", true)
            const leading = data.mirrored ? menu.x + menu.width : menu.x
            fuzzyCompare(leading, data.mirrored ? title.width : 0, 1)
            menu.close()
        }

        function test_f10OpensTheFirstMenuUnlessASheetIsOpen() {
            const bar = createTemporaryObject(menus, root)
            waitForRendering(bar)
            // A window of an earlier test may have taken the activation.
            bar.Window.window.requestActivate()
            tryVerify(() => bar.Window.active)
            keyClick(Qt.Key_F10)
            tryCompare(bar.menuAt(0), "opened", true)
            bar.menuAt(0).close()
            tryCompare(bar.menuAt(0), "visible", false)
            ModalSheets.hold(null)
            keyClick(Qt.Key_F10)
            wait(50)
            verify(!bar.menuAt(0).visible)
            ModalSheets.release(false)
        }

        // From the keyboard the first item that acts is highlighted (New Text is off during an album step);
        // the mouse's menu starts with none.
        function test_aMenuOpenedFromTheKeyboardHighlightsItsFirstItem() {
            bridge.model = PracticeFixtures.model("album")
            const bar = createTemporaryObject(menus, root)
            waitForRendering(bar)
            bar.Window.window.requestActivate()
            tryVerify(() => bar.Window.active)
            const file = bar.menuAt(0)
            keyClick(Qt.Key_F10)
            tryCompare(file, "opened", true)
            compare(file.currentIndex, 1)
            keyClick(Qt.Key_Right)
            tryCompare(bar.menuAt(1), "opened", true)
            compare(bar.menuAt(1).currentIndex, 0)
            keyClick(Qt.Key_Escape)
            tryCompare(bar.menuAt(1), "visible", false)
            mouseClick(bar.itemAt(0))
            tryCompare(file, "opened", true)
            compare(file.currentIndex, -1)
            file.close()
        }

        // Closed with Escape under the pointer, a menu opens again with every click on its title.
        function test_aClickOnATitleOpensItsMenuEachTimeAfterEscape() {
            const bar = createTemporaryObject(menus, root)
            waitForRendering(bar)
            bar.Window.window.requestActivate()
            tryVerify(() => bar.Window.active)
            const title = bar.itemAt(1)
            const menu = bar.menuAt(1)
            for (let time = 0; time < 3; ++time) {
                // As on a desktop with a pointer; the offscreen platform turns hovering off.
                title.hoverEnabled = true
                mouseMove(title)
                tryVerify(() => title.hovered)
                mouseClick(title)
                tryCompare(menu, "opened", true, 1000, "click " + time)
                keyClick(Qt.Key_Escape)
                tryCompare(menu, "visible", false)
                // The bar settles once the menu has closed, before a hand could click again.
                wait(100)
            }
        }

        // Typing goes on where it was once a menu opened with a click closes with Escape.
        function test_aMenuClosedWithEscapeGivesTheKeyboardBack() {
            const bar = createTemporaryObject(menus, root)
            const typing = createTemporaryObject(field, root, { y: 100 })
            waitForRendering(bar)
            bar.Window.window.requestActivate()
            tryVerify(() => bar.Window.active)
            const title = bar.itemAt(1)
            for (let time = 0; time < 3; ++time) {
                typing.forceActiveFocus(Qt.MouseFocusReason)
                title.hoverEnabled = true
                mouseMove(title)
                tryVerify(() => title.hovered)
                mouseClick(title)
                tryCompare(bar.menuAt(1), "opened", true)
                keyClick(Qt.Key_Escape)
                tryCompare(bar.menuAt(1), "visible", false)
                tryVerify(() => typing.activeFocus, 1000, "the field has the keyboard again, time " + time)
                wait(100)
                verify(typing.activeFocus, "and keeps it, time " + time)
                keyClick(Qt.Key_C)
            }
            compare(typing.text, "ccc")
        }

        function test_theHelpMenuOffersAboutKeystrel() {
            const bar = createTemporaryObject(menus, root)
            const help = bar.menuAt(bar.count - 1)
            let about = null
            for (let i = 0; i < help.count; ++i) {
                const action = help.actionAt(i)
                if (action && action.objectName === "aboutKeystrel")
                    about = action
            }
            verify(about !== null)
            compare(about.text, "About Keystrel")
            let shown = 0
            bar.showAbout.connect(() => ++shown)
            about.trigger()
            compare(shown, 1)
        }

        function test_aMenuIsAsWideAsItsWidestItem() {
            const bar = createTemporaryObject(menus, root)
            const file = bar.menuAt(0)
            file.open()
            tryCompare(file, "opened", true)
            for (let i = 0; i < file.count; ++i) {
                const item = file.itemAt(i)
                if (item.text !== undefined)
                    verify(item.width >= item.implicitWidth, item.text + " is " + item.width + " of " + item.implicitWidth)
            }
            file.close()
        }

        function test_aMenuNarrowsAgainWithShorterTexts() {
            const bar = createTemporaryObject(menus, root)
            const view = bar.menuAt(1)
            function widthWith(title) {
                view.actionAt(0).text = title
                view.open()
                tryCompare(view, "opened", true)
                waitForRendering(view.contentItem)
                const width = view.width
                view.close()
                tryCompare(view, "visible", false)
                return width
            }
            const shortWidth = widthWith("Home")
            verify(widthWith("Startseite mit einem sehr, sehr langen Namen für diesen Test") > shortWidth + 100)
            compare(widthWith("Home"), shortWidth)
        }

        function test_anAlbumStepDisablesNewTextButNotTheOthers() {
            const bar = createTemporaryObject(menus, root)
            bridge.model = PracticeFixtures.model("album")
            verify(!fileAction(bar, "New Text").enabled)
            verify(fileAction(bar, "Repeat Text").enabled)
            verify(fileAction(bar, "Start Practice").enabled)
            verify(!fileAction(bar, "Next Album Text").enabled)
            // The step passes with its third run, which opens the next one.
            const album = PracticeFixtures.model("albumPassed")
            bridge.model = album
            for (let run = 0; run < 2; ++run) {
                album.repeatSession()
                let box = album.boxValue
                for (const character of "asdf jkl; asdf jkl;")
                    box = album.handleInput(box + character)
            }
            tryVerify(() => fileAction(bar, "Next Album Text").enabled)
        }

        function test_practiceCommandsShowThePracticeScreenFirst() {
            const bar = createTemporaryObject(menus, root)
            const newText = fileAction(bar, "New Text")
            bridge.model.handleInput("D")
            compare(bridge.model.phase, "running")
            verify(newText.enabled)
            newText.trigger()
            compare(navigation.screen, "practice")
            compare(bridge.model.phase, "ready")
            fileAction(bar, "Settings…").trigger()
            verify(navigation.showsSettings)
        }

        function test_withoutAPracticeModelItReadsAsPlainPractice() {
            verify(!emptyBridge.hasAlbumStep)
            verify(!emptyBridge.canRace)
            compare(emptyBridge.languages.length, 0)
            emptyBridge.newSession()
            emptyBridge.setCanRace(true)
        }
    }

    TestCase {
        name: "Sidebar"
        when: windowShown

        // The list's rows are not the sidebar's object children, so this looks through what is drawn.
        function drawnChild(item, name) {
            for (let at = 0; at < item.children.length; ++at) {
                const child = item.children[at]
                const found = child.objectName === name ? child : drawnChild(child, name)
                if (found)
                    return found
            }
            return null
        }

        // My Texts alone counts its texts, and only while there is one.
        function test_onlyMyTextsShowsItsCount() {
            const made = createTemporaryObject(sidebar, root)
            waitForRendering(made)
            compare(drawnChild(made, "badge"), null)
            made.customTextsCount = 1200
            const badge = drawnChild(made, "badge")
            verify(badge && badge.visible)
            compare(badge.count, 1200)
            verify(badge.width >= badge.height && badge.height === 18, badge.width + " x " + badge.height)
            let row = badge
            while (row && row.Accessible.name === "")
                row = row.parent
            compare(row.Accessible.name, "My Texts")
            made.customTextsCount = 0
            compare(drawnChild(made, "badge"), null)
        }
    }

    TestCase {
        name: "LanguagePicker"
        when: windowShown

        function init() {
            bridge.model = ShellFixtures.practice()
        }

        function test_showsTheLanguageAndHandsTheChoiceToThePracticeModel() {
            const control = createTemporaryObject(picker, root)
            compare(control.Accessible.name, "Practice Language")
            compare(control.ToolTip.text, "Practice language")
            compare(control.Accessible.description, "German")
            control.clicked()
            const menu = findChild(control, "languageMenu")
            tryVerify(() => menu.opened)
            compare(menu.count, 2)
            verify(menu.itemAt(1).checked)
            verify(!menu.itemAt(0).checked)
            menu.itemAt(0).triggered()
            compare(bridge.model.languageCode, "en")
            compare(control.Accessible.description, "English")
        }

        function test_fromTheKeyboardTheMenuStartsOnTheCheckedLanguage() {
            const control = createTemporaryObject(picker, root)
            control.forceActiveFocus()
            keyClick(Qt.Key_Space)
            const menu = findChild(control, "languageMenu")
            tryVerify(() => menu.opened)
            compare(menu.currentIndex, 1)
            menu.close()
        }

        function test_theMenuHangsFromTheLeadingEdge_data() {
            return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }]
        }
        function test_theMenuHangsFromTheLeadingEdge(data) {
            const control = createTemporaryObject(picker, root, { x: 300, y: 20 })
            control.LayoutMirroring.enabled = data.mirrored
            control.clicked()
            const menu = findChild(control, "languageMenu")
            tryVerify(() => menu.opened)
            const leading = data.mirrored ? menu.x + menu.width : menu.x
            fuzzyCompare(leading, data.mirrored ? control.width : 0, 1)
            menu.close()
        }
    }

    TestCase {
        name: "ToastCard"
        when: windowShown

        function test_anEmptyMessageAndNoActionLeaveTheirRowsOut() {
            const plain = createTemporaryObject(card, root, { title: "Saved", kind: "error" })
            verify(!findChild(plain, "message").visible)
            verify(!findChild(plain, "actionButton").visible)
            compare(plain.announcement, "Saved")
            compare(plain.Accessible.name, "Saved")
            compare(findChild(plain, "kindIcon").name, "xmark.octagon.fill")
            compare(findChild(plain, "kindIcon").color, ColorTokens.danger)
            compare(plain.width, 320)

            const full = createTemporaryObject(card, root, { title: "Avatar unlocked", message: "Keep going",
                                                             actionTitle: "View", kind: "success" })
            compare(full.announcement, "Avatar unlocked. Keep going")
            let actions = 0
            full.action.connect(() => ++actions)
            mouseClick(findChild(full, "actionButton"))
            compare(actions, 1)
        }
    }
}
