import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Practice
import Keystrel.PracticeFixtures

Item {
    id: root
    width: 900
    height: 1200

    QtObject {
        id: model
        property practiceOptions options
    }
    // The text style form edits the style of a practice model.
    readonly property PracticeModel practice: PracticeFixtures.model("ready")

    Component {
        id: settingsForm
        PracticeSettingsForm {}
    }

    Component {
        id: styleForm
        TextStyleForm { target: root.practice }
    }

    Component {
        id: actionLabel
        ActionLabel { title: "New Session"; systemImage: "arrow.forward"; shortcut: "Ctrl+N" }
    }

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    TestCase {
        name: "PracticeSettingsForm"
        when: windowShown

        function test_editsACopyThatOnlyApplyHandsOver() {
            const form = createTemporaryObject(settingsForm, root, { options: model.options })
            let applied = []
            form.apply.connect(options => applied.push(options))
            mouseClick(find(form, "ignoreCasing"))
            mouseClick(find(form, "withTimer"))
            verify(form.options.ignoreCasing)
            verify(!form.options.withTimer)
            // The model's options are untouched until "Apply".
            verify(!model.options.ignoreCasing)
            verify(model.options.withTimer)
            mouseClick(find(form, "applyButton"))
            compare(applied.length, 1)
            verify(applied[0].ignoreCasing)
            verify(!applied[0].withTimer)
            compare(applied[0].textLength, "random")

            const again = createTemporaryObject(settingsForm, root, { options: model.options })
            verify(!again.options.ignoreCasing)
        }

        function test_applyWithoutChangesHandsOverEqualOptions() {
            const form = createTemporaryObject(settingsForm, root, { options: model.options })
            let applied = null
            form.apply.connect(options => applied = options)
            mouseClick(find(form, "applyButton"))
            verify(applied !== null)
            compare(applied.withTimer, model.options.withTimer)
            compare(applied.textLength, model.options.textLength)
        }

        function test_theLengthCannotBeChosenForAlbumsOrOwnTexts() {
            const form = createTemporaryObject(settingsForm, root, { options: model.options, canChooseTextLength: false })
            const picker = find(form, "textLengthPicker")
            verify(!picker.enabled)
            compare(picker.value, "random")
            verify(find(form, "ignoreCasing").enabled)
            const available = createTemporaryObject(settingsForm, root, { options: model.options })
            verify(find(available, "textLengthPicker").enabled)
        }
    }

    TestCase {
        name: "TextStyleForm"
        when: windowShown

        function init() {
            root.practice.textStyle.guidance = "full"
            root.practice.textStyle.soundEnabled = true
            root.practice.textStyle.fontFamily = "Sniglet-Regular"
            root.practice.textStyle.leftHand = Qt.point(30, -10)
            root.practice.textStyle.rightHand = Qt.point(5, 5)
            root.practice.textStyle.handScale = 1.8
            root.practice.textStyle.caret = CaretStyle.Block
            root.practice.textStyle.soundVolume = 1
        }

        function test_guidanceGovernsTheKeyboardAndHandsRows() {
            const form = createTemporaryObject(styleForm, root)
            const keyboardRow = find(form, "keyboardSizeRow")
            const handsRow = find(form, "floatingHandsRow")
            const rows = [["off", false, false], ["fingersOnly", false, true], ["keyboardAndHands", true, true],
                          ["keyboardOnly", true, false], ["full", true, false]]
            for (const [guidance, keyboard, hands] of rows) {
                root.practice.textStyle.guidance = guidance
                compare(keyboardRow.enabled, keyboard, guidance)
                compare(handsRow.visible, hands, guidance)
            }
        }

        function test_soundRowsFollowTheSoundSwitchAndKeepTheirValues() {
            const form = createTemporaryObject(styleForm, root)
            root.practice.textStyle.soundVolume = 0.3
            mouseClick(find(form, "soundToggle"))
            verify(!root.practice.textStyle.soundEnabled)
            verify(!find(form, "volumeRow").enabled)
            compare(find(form, "volumeSlider").value, 0.3)
            mouseClick(find(form, "soundToggle"))
            verify(find(form, "volumeRow").enabled)
        }

        function test_theVolumeMovesInTenthsAndTheKeyboardSizeFreely() {
            const form = createTemporaryObject(styleForm, root)
            const volume = find(find(form, "volumeSlider"), "slider")
            volume.forceActiveFocus()
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            compare(root.practice.textStyle.soundVolume, 0.8)
            const size = find(find(form, "keyboardSizeSlider"), "slider")
            mousePress(size, size.width * 0.333, size.height / 2)
            mouseMove(size, size.width * 0.517, size.height / 2)
            mouseRelease(size, size.width * 0.517, size.height / 2)
            verify(root.practice.textStyle.keyboardSize > 30 && root.practice.textStyle.keyboardSize < 100)
            verify(Math.abs(root.practice.textStyle.keyboardSize - Math.round(root.practice.textStyle.keyboardSize)) > 1e-6)
        }

        function test_systemFontIsNoFontAndResettingHandsTouchesNothingElse() {
            const form = createTemporaryObject(styleForm, root)
            const picker = find(form, "fontPicker")
            compare(picker.value, "Sniglet-Regular")
            compare(picker.options[0].title, "System")
            picker.activated(0)
            compare(root.practice.textStyle.fontFamily, null)

            root.practice.textStyle.guidance = "fingersOnly"
            mouseClick(find(form, "resetHandsButton"))
            compare(root.practice.textStyle.leftHand, Qt.point(0, 0))
            compare(root.practice.textStyle.rightHand, Qt.point(0, 0))
            compare(root.practice.textStyle.handScale, 1)
            compare(root.practice.textStyle.caret, CaretStyle.Block)
            compare(root.practice.textStyle.guidance, "fingersOnly")
        }

        // The picker hands the model a typed style; a number that names no style leaves the style as it is.
        function test_caretPickerWritesTheTypedStyleAndIgnoresAnUnknownOne() {
            const form = createTemporaryObject(styleForm, root)
            const picker = find(form, "caretPicker")
            for (const shape of [CaretStyle.Underline, CaretStyle.Line, CaretStyle.Block]) {
                picker.activated(shape)
                compare(root.practice.textStyle.caret, shape)
                compare(picker.value, shape)
            }
            root.practice.textStyle.caret = 7
            compare(root.practice.textStyle.caret, CaretStyle.Block)
        }

        function test_arabicOffersItsOwnFonts() {
            const form = createTemporaryObject(styleForm, root, { languageCode: "ar" })
            const picker = find(form, "fontPicker")
            compare(picker.options.length, 12)
            compare(picker.options[6].value, "Marhey-Light")
        }
    }

    TestCase {
        name: "ActionLabel"
        when: windowShown

        // The full width decides when the captions turn compact, so it must not follow `compact`: it did,
        // and the page's buttons looped at the window's smallest width.
        function test_theFullWidthStaysWhenTheCaptionTurnsCompact() {
            const label = createTemporaryObject(actionLabel, root)
            const full = label.implicitWidth
            compare(label.fullWidth, full)
            let changes = 0
            label.fullWidthChanged.connect(() => ++changes)
            label.compact = true
            tryVerify(() => label.implicitWidth < full)
            compare(label.fullWidth, full)
            compare(changes, 0)
        }
    }
}
