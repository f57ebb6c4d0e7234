import QtQuick
import QtQuick.Controls
import QtTest
import Keystrel.UI
import Keystrel.Account
import Keystrel.AccountFixtures

// Texts from the service or the user are drawn as written wherever they show: markup in them is neither
// drawn nor followed to the pictures it names.
Item {
    id: root
    width: 900
    height: 600

    readonly property string markup: "<img src=\"image://probe/item\" width=40 height=40>Quiet <b>Lake</b>"

    Component { id: buttonComponent; AccountButton { x: 500; y: 10 } }
    Component { id: cardComponent; AccountCard {} }
    Component {
        id: tipComponent
        Item {
            width: 120
            height: 40
            ToolTip.text: root.markup
        }
    }
    Component { id: autoTextComponent; Text { text: root.markup } }
    Component { id: cutComponent; RoleText { height: 30; text: root.markup; elide: Text.ElideRight } }

    TestCase {
        name: "PlainText"
        when: windowShown

        function shownTip(owner) {
            const tip = owner.ToolTip.toolTip
            tryVerify(() => tip.visible && tip.opened, 3000, "the tooltip shows")
            return tip
        }

        function test_markupDrawnAutomaticallyAsksForItsPicture() {
            // The probe itself: without the kit's guard the same markup fetches its picture.
            const before = imageProbe.requests()
            createTemporaryObject(autoTextComponent, root)
            tryVerify(() => imageProbe.requests() > before, 3000)
        }

        function test_anAttachedTooltipDrawsMarkupAsWritten() {
            const before = imageProbe.requests()
            const owner = createTemporaryObject(tipComponent, root, { x: 20, y: 300 })
            owner.ToolTip.visible = true
            const tip = shownTip(owner)
            compare(tip.contentItem.textFormat, Text.PlainText)
            compare(tip.contentItem.text, root.markup)
            wait(100)
            compare(imageProbe.requests(), before, "no picture is asked for")
            owner.ToolTip.visible = false
        }

        // The kit's text: cut with an ellipsis or at its last line, it shows the whole text in its tooltip, as
        // written; shown whole, it has none.
        function test_aCutTextsTooltipHoldsTheWholeTextAsWritten() {
            const cut = createTemporaryObject(cutComponent, root, { x: 20, y: 200, width: 80 })
            verify(cut.truncated)
            mouseMove(cut, 40, 15)
            const tip = shownTip(cut.wholeTextTip)
            compare(tip.text, root.markup)
            compare(tip.contentItem.textFormat, Text.PlainText)
            mouseMove(root, 5, 5)
            tryVerify(() => !tip.visible, 3000)

            const whole = createTemporaryObject(cutComponent, root, { x: 20, y: 300, width: 800 })
            verify(!whole.truncated)
            compare(whole.wholeTextTip, null, "a text shown whole has no tooltip")

            // Cut later, at its second line, and whole again.
            const lines = createTemporaryObject(cutComponent, root, {
                x: 20, y: 400, width: 800, height: undefined, wrapMode: Text.Wrap, maximumLineCount: 2
            })
            compare(lines.wholeTextTip, null)
            lines.width = 60
            tryVerify(() => lines.truncated && lines.wholeTextTip !== null && lines.wholeTextTip.elided)
            lines.width = 800
            tryVerify(() => !lines.wholeTextTip.elided, 3000, "a text shown whole again offers no tooltip")
            mouseMove(lines, 40, 5)
            wait(900)
            verify(!lines.wholeTextTip.ToolTip.visible)
            mouseMove(root, 5, 5)
        }

        function test_theAccountsNameShowsAsWrittenInTheToolbarAndTheCard() {
            const before = imageProbe.requests()
            const account = AccountFixtures.account("markup")
            const button = createTemporaryObject(buttonComponent, root, { account: account })
            mouseMove(button, button.width / 2, button.height / 2)
            const tip = shownTip(button)
            compare(tip.contentItem.textFormat, Text.PlainText)
            compare(tip.text, "Account: " + account.displayName)
            verify(tip.text.indexOf("<img") >= 0, "the markup is kept as literal text")
            const card = createTemporaryObject(cardComponent, root, { account: account })
            const name = findChild(card, "identityName")
            compare(name.text, account.displayName)
            compare(name.textFormat, Text.PlainText)
            wait(100)
            compare(imageProbe.requests(), before, "no picture is asked for")
            mouseMove(root, 5, 5)
        }
    }
}
