import QtQuick
import QtTest
import Keystrel.UI

Item {
    id: root
    width: 800
    height: 600

    Component { id: accent; AccentButtonStyle { text: "Save"; role: "destructive" } }
    Component { id: pill; PillButtonStyle { text: "All" } }
    Component { id: plainHolder; Item {} }
    Component { id: iconButton; IconButton { title: "Close"; systemImage: "xmark" } }
    Component { id: stars; StarRating { maximum: 5; size: 16; label: "Rating" } }
    Component {
        id: dialog
        DialogScaffold {
            title: "Rate this session"
            cancelTitle: "Cancel"
            primaryTitle: "Send"
            Rectangle { width: 100; height: 40; color: "transparent" }
        }
    }
    Component { id: field; FormField { width: 300; label: "Review"; Rectangle { width: 300; height: 30 } } }
    Component {
        id: mirroredControls
        Column {
            property alias form: mirroredForm
            property alias picker: mirroredPicker
            property alias email: mirroredEmail
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            FormField { id: mirroredForm; width: 300; label: "Review"; error: "Too short"; Rectangle { width: 300; height: 30 } }
            MenuPicker {
                id: mirroredPicker
                implicitWidth: 120
                options: [{ title: "English", value: "en" }, { title: "A much longer language title", value: "xx" }]
                value: "en"
            }
            RoundedTextField { id: mirroredEmail; width: 300; placeholderText: "name@example.com" }
        }
    }
    Component { id: figures; RollingFigures { text: "0.700" } }
    Component { id: area; TextArea { width: 300; placeholder: "Write here"; minHeight: 90 } }

    TestCase {
        name: "Buttons"
        when: windowShown

        function test_accentKeepsItsRoleAndDisabledButtonsDoNotAct() {
            const button = createTemporaryObject(accent, root)
            verify(button.prominent)
            compare(button.role, "destructive")
            compare(button.tint, ColorTokens.accent)
            let clicks = 0
            button.clicked.connect(() => ++clicks)
            mouseClick(button)
            compare(clicks, 1)
            button.enabled = false
            mouseClick(button)
            compare(clicks, 1)
        }

        // A layout that picks its arrangement by width measures the arrangements it hides too.
        function test_aButtonMeasuresTheSameWhileHidden() {
            const holder = createTemporaryObject(plainHolder, root)
            const button = createTemporaryObject(accent, holder, { systemImage: "medal" })
            const shown = button.implicitWidth
            holder.visible = false
            compare(button.implicitWidth, shown)
        }

        function test_pillDiffersOnlyInLookAndSelection() {
            const off = createTemporaryObject(pill, root)
            const on = createTemporaryObject(pill, root, { isOn: true })
            verify(!off.prominent)
            verify(on.prominent)
            compare(on.width, off.width)
            compare(on.height, off.height)
            compare(on.leftPadding, off.leftPadding)
        }

        function test_iconButtonClicksAnywhereAndTintsItsGlyph() {
            const button = createTemporaryObject(iconButton, root)
            compare(button.contentItem.color, ColorTokens.secondaryLabel)
            let clicks = 0
            button.clicked.connect(() => ++clicks)
            mouseClick(button, 1, 1)
            compare(clicks, 1)
            button.tint = "red"
            compare(button.contentItem.color, Qt.color("red"))
            compare(button.Accessible.name, "Close")
        }
    }

    TestCase {
        name: "StarRating"
        when: windowShown

        function test_hoverPreviewsAndClickRates() {
            const control = createTemporaryObject(stars, root, { rating: 2 })
            compare(control.Accessible.description, "2 of 5 stars")
            const fourth = findChild(control, "star4")
            mouseMove(fourth, fourth.width / 2, fourth.height / 2)
            tryCompare(control, "shownValue", 4)
            mouseMove(root, 700, 500)
            tryCompare(control, "shownValue", 2)
            mouseClick(fourth)
            compare(control.rating, 4)
            mouseClick(fourth)
            compare(control.rating, 4)
        }

        function test_keysStayWithinBounds() {
            const control = createTemporaryObject(stars, root, { rating: 0 })
            compare(control.Accessible.description, "Not rated")
            control.forceActiveFocus()
            keyClick(Qt.Key_Left)
            compare(control.rating, 1)
            keyClick(Qt.Key_Left)
            compare(control.rating, 1)
            control.rating = 5
            keyClick(Qt.Key_Right)
            compare(control.rating, 5)
            control.LayoutMirroring.enabled = true
            control.rating = 3
            keyClick(Qt.Key_Left)
            compare(control.rating, 4)
        }

        function test_readOnlyIgnoresEverything() {
            const control = createTemporaryObject(stars, root, { rating: 3, isReadOnly: true })
            verify(!control.activeFocusOnTab)
            const first = findChild(control, "star1")
            mouseMove(first, 2, 2)
            mouseClick(first)
            compare(control.rating, 3)
            compare(control.shownValue, 3)
            verify(!control.step(1))
            compare(control.rating, 3)
        }
    }

    TestCase {
        name: "Forms"
        when: windowShown

        function test_dialogShortcuts() {
            const sheet = createTemporaryObject(dialog, root, { primaryTakesReturn: false })
            let primaries = 0
            let cancels = 0
            sheet.primary.connect(() => ++primaries)
            sheet.cancel.connect(() => ++cancels)
            verify(!findChild(sheet, "message").visible)
            keyClick(Qt.Key_Return)
            compare(primaries, 0)
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            compare(primaries, 1)
            sheet.isPrimaryEnabled = false
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            mouseClick(findChild(sheet, "primaryButton"))
            compare(primaries, 1)
            keyClick(Qt.Key_Escape)
            compare(cancels, 1)
        }

        function test_destructivePrimaryUsesDanger() {
            const sheet = createTemporaryObject(dialog, root, { primaryRole: "destructive", message: "Gone for good." })
            compare(findChild(sheet, "primaryButton").tint, ColorTokens.danger)
            verify(findChild(sheet, "message").visible)
            sheet.primaryRole = "cancel"
            compare(findChild(sheet, "primaryButton").tint, ColorTokens.accent)
        }

        function test_errorLineFadesInAndOut() {
            const form = createTemporaryObject(field, root)
            const line = findChild(form, "errorLine")
            verify(!line.visible)
            form.error = "Too short"
            tryCompare(line, "opacity", 1)
            compare(line.Accessible.name, "Error: Too short")
            form.error = ""
            tryCompare(line, "visible", false)
        }

        function test_mirroredTheProblemLineAndThePickerStartAtTheRight() {
            const made = createTemporaryObject(mirroredControls, root)
            const line = findChild(made.form, "errorLine")
            tryCompare(line, "opacity", 1)
            compare(line.x + line.width, made.form.width)
            const picker = made.picker
            verify(picker.indicator.x < picker.width / 2)
            picker.popup.open()
            tryCompare(picker.popup, "opened", true)
            verify(picker.popup.width > picker.width)
            compare(picker.popup.x, picker.width - picker.popup.width)
            verify(picker.popup.contentItem.LayoutMirroring.enabled)
            picker.popup.close()
        }

        function test_mirroredFieldHintStartsAtTheRightAndTypedAddressAtTheLeft() {
            const made = createTemporaryObject(mirroredControls, root)
            const placeholder = findChild(made.email, "placeholder")
            verify(placeholder.visible)
            compare(placeholder.effectiveHorizontalAlignment, Text.AlignRight)
            verify(placeholder.contentWidth < placeholder.width / 2)
            made.email.text = "ana@example.com"
            verify(!placeholder.visible)
            verify(made.email.positionToRectangle(0).x < made.email.width / 2)
        }

        function test_textAreaPlaceholderFollowsTheText() {
            const input = createTemporaryObject(area, root, { isRightToLeft: true, hasError: true })
            const placeholder = findChild(input, "placeholder")
            verify(placeholder.visible)
            verify(placeholder.x > input.width / 2)
            input.text = "x"
            verify(!placeholder.visible)
            input.text = ""
            verify(placeholder.visible)
            compare(input.height, 90)
        }

        function test_onlyChangedDigitsRoll() {
            const clock = createTemporaryObject(figures, root)
            verify(clock.rolls)
            clock.text = "0.750"
            verify(findChild(clock, "figure3").rolling)
            verify(!findChild(clock, "figure2").rolling)
            verify(!findChild(clock, "figure4").rolling)
            tryCompare(findChild(clock, "figure3"), "rolling", false)
            compare(findChild(clock, "figure3").glyph, "5")
            compare(clock.Accessible.name, "0.750")

            // Words and bidirectional marks are drawn whole; a change of length swaps the text at once.
            const texts = ["No Time", "\u200f0.750", "0.760", "10.770"]
            for (let i = 0; i < texts.length; ++i) {
                clock.text = texts[i]
                compare(clock.rolls, i >= 2)
                verify(!findChild(clock, "figure3") || !findChild(clock, "figure3").rolling)
            }
        }
    }
}
