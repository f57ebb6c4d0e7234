import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Practice
import Keystrel.PracticeFixtures

// The finished practice page from the keyboard: Page Down and Page Up scroll it from a control of its
// column, and the hint that leads to the results shows its ring when Tab reaches it. Closing the settings or
// the text style popup mid-run gives the keys back to the typing field; a new run scrolls its text into view.
Item {
    id: root
    width: 1100
    height: 700

    Component {
        id: pageComponent
        PracticeView {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "PracticePageKeys"
        when: windowShown

        function test_pageDownAndUpScrollTheFinishedPageAndTheHintShowsItsRing() {
            const page = createTemporaryObject(pageComponent, root, { model: PracticeFixtures.model("finished") })
            waitForRendering(page)
            const scroll = findChild(page, "practiceScroll")
            verify(scroll.contentHeight > scroll.height)
            const hint = findChild(page, "scrollHint")
            hint.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(hint, "focusRing").visible)

            scroll.contentY = 0
            keyClick(Qt.Key_PageDown)
            verify(scroll.contentY > 0)
            keyClick(Qt.Key_PageUp)
            compare(scroll.contentY, 0)
            for (let i = 0; i < 50; ++i)
                keyClick(Qt.Key_PageDown)
            compare(scroll.contentY, scroll.contentHeight - scroll.height)
        }

        function test_closingAPopupGivesTheKeysBackToTheTypingField() {
            const page = createTemporaryObject(pageComponent, root, { model: PracticeFixtures.model("running") })
            waitForRendering(page)
            const field = findChild(page, "typingField")
            for (const [buttonName, popupName] of [["textStyleButton", "textStylePopup"],
                                                   ["settingsButton", "settingsPopup"]]) {
                const popup = findChild(page, popupName)
                mouseClick(findChild(page, buttonName))
                tryVerify(() => popup.opened, 2000, popupName)
                verify(!field.activeFocus, popupName)
                keyClick(Qt.Key_Escape)
                tryVerify(() => !popup.visible, 2000, popupName)
                verify(field.activeFocus, popupName)
            }
        }

        function test_aNewRunFromTheResultsScrollsBackToItsText() {
            const model = PracticeFixtures.model("finished")
            const page = createTemporaryObject(pageComponent, root, { model: model })
            waitForRendering(page)
            const scroll = findChild(page, "practiceScroll")
            for (const start of [() => model.repeatSession(), () => model.newSession()]) {
                scroll.contentY = scroll.contentHeight - scroll.height
                verify(scroll.contentY > 0)
                start()
                compare(scroll.contentY, 0)
            }
        }
    }
}
