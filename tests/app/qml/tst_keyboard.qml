import QtQuick
import QtTest
import Keystrel.Keyboard
import Keystrel.UI

Rectangle {
    id: root
    width: 900
    height: 700
    color: ColorTokens.windowBackground

    KeyboardGuideModel {
        id: guide
        languageCode: "en"
    }

    Component { id: keyboard; OnScreenKeyboard { width: 800; model: guide; sizePercent: 50 } }
    Component { id: hands; FloatingHands { width: 800; model: guide } }

    TestCase {
        name: "Keyboard"
        when: windowShown

        function cleanup() {
            Appearance.isDark = false
            Appearance.isHighContrast = false
            Appearance.reduceMotion = false
            Appearance.reducesAppMotion = false
            guide.showGuideFor("", false)
        }

        function allNamed(item, name) {
            let found = item.objectName === name ? [item] : []
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(allNamed(item.children[i], name))
            return found
        }

        // The frame of the key the guide lights, as its view stands over the key caps.
        function litFrame(view) {
            const lit = allNamed(view, "litKey").find(key => key.visible)
            return Qt.rect(lit.x, lit.y, lit.width, lit.height)
        }

        function test_keyCapsTakeTheTokensOfEachAppearance_data() {
            return [
                { tag: "light", dark: false, highContrast: false },
                { tag: "dark", dark: true, highContrast: false },
                { tag: "high contrast dark", dark: true, highContrast: true }
            ]
        }

        function test_keyCapsTakeTheTokensOfEachAppearance(data) {
            const view = createTemporaryObject(keyboard, root)
            Appearance.isDark = data.dark
            Appearance.isHighContrast = data.highContrast
            const caps = findChild(view, "keyCaps")
            compare(caps.fillColor, ColorTokens.cardFill)
            compare(caps.strokeColor, data.highContrast ? ColorTokens.separator : ColorTokens.cardStroke)
            compare(caps.accentColor, ColorTokens.accent)
            compare(caps.textColor, ColorTokens.label)
            compare(caps.litTextColor, Qt.color("white"))
        }

        function test_cachedCapsArePaintedAgainForANewAppearance() {
            const view = createTemporaryObject(keyboard, root)
            guide.showGuideFor("a", false)
            const frame = litFrame(view)
            guide.showGuideFor("", false)
            const caps = findChild(view, "keyCaps")
            // Right of the legends, inside the cap; the whole scene is grabbed, as the pixels of one item
            // are not where its own grab puts them.
            const point = caps.mapToItem(root, frame.x + frame.width - 4, frame.y + frame.height / 2)
            waitForRendering(caps)
            compare(grabImage(root).pixel(point.x, point.y), Qt.color("white"))
            Appearance.isDark = true
            waitForRendering(caps)
            tryVerify(() => grabImage(root).pixel(point.x, point.y).hslLightness < 0.3)
        }

        // How many points of the lit key's cap, every second pixel, show its legend: light on the accent fill.
        function legendPixels(view, character) {
            guide.showGuideFor(character, false)
            const frame = litFrame(view)
            const caps = findChild(view, "keyCaps")
            const area = caps.mapToItem(root, frame.x, frame.y, frame.width, frame.height)
            waitForRendering(view)
            const image = grabImage(root)
            let light = 0
            for (let y = 0; y < area.height - 1; y += 2) {
                for (let x = 0; x < area.width - 1; x += 2) {
                    if (image.pixel(Math.ceil(area.x) + x, Math.ceil(area.y) + y).hslLightness > 0.8)
                        ++light
                }
            }
            return light
        }

        // The legends' pictures are kept and handed to the scene graph: a key lit again, and every key
        // after a new width has drawn them anew, still shows its legend; keys too small for a legible
        // legend show none.
        function test_litKeysShowTheirLegend() {
            Appearance.reduceMotion = true
            const view = createTemporaryObject(keyboard, root)
            // At 50 the keys are those of the smallest window, whose legends stay at the legible least.
            for (const size of [70, 80, 50]) {
                view.sizePercent = size
                for (const character of ["a", "p", "a"])
                    verify(legendPixels(view, character) > 0, character + " at " + size)
            }
            compare(guide.fontSize, 8)
            // As light as Space, which has no legend: only the backdrop at the cap's corners, a pixel more or
            // less on keys this small.
            view.sizePercent = 30
            compare(guide.fontSize, 0)
            verify(Math.abs(legendPixels(view, "a") - legendPixels(view, " ")) <= 1)
        }

        function test_litKeysPulseInTheAccentUnlessMotionIsReduced() {
            const view = createTemporaryObject(keyboard, root)
            guide.showGuideFor("A", false)
            const lit = allNamed(view, "litKey").filter(key => key.visible)
            compare(lit.map(key => key.keyID), ["KeyA", "ShiftRight"])
            const pulse = findChild(lit[0], "pulse")
            compare(pulse.color, ColorTokens.accent)
            verify(pulse.pulsing)
            Appearance.reduceMotion = true
            verify(!pulse.pulsing)
            compare(pulse.opacity, 1)
            verify(findChild(view, "fingers").reduceMotion)
        }

        function test_handsOnTheKeysUseTheHandAndErrorTokens() {
            const view = createTemporaryObject(keyboard, root, { showsFingers: true })
            Appearance.isDark = true
            const fingers = findChild(view, "fingers")
            verify(fingers.hasHands)
            compare(fingers.neutralColor, ColorTokens.handNeutral)
            compare(fingers.accentColor, ColorTokens.accent)
            compare(fingers.errorColor, ColorTokens.typedWrong)
        }

        function test_handsGlideToANewPoseAndStop() {
            const view = createTemporaryObject(keyboard, root, { showsFingers: true })
            const fingers = findChild(view, "fingers")
            waitForRendering(view)
            guide.showGuideFor("q", false)
            verify(fingers.gliding)
            // 0.13 s on steps of a thirtieth of a second.
            tryVerify(() => !fingers.gliding, 400)
            Appearance.reduceMotion = true
            guide.showGuideFor("p", false)
            verify(!fingers.gliding)
        }

        function test_handsAreDrawnOverTheKeys() {
            Appearance.reduceMotion = true
            const view = createTemporaryObject(keyboard, root)
            guide.showGuideFor("f", false)
            const frame = litFrame(view)
            guide.showGuideFor("", false)
            const caps = findChild(view, "keyCaps")
            // Where the left index finger rests on F, with nothing lit.
            const point = caps.mapToItem(root, frame.x + frame.width / 2, frame.y + frame.height / 2)
            waitForRendering(view)
            const bare = grabImage(root).pixel(point.x, point.y)
            view.showsFingers = true
            waitForRendering(view)
            tryVerify(() => !Qt.colorEqual(grabImage(root).pixel(point.x, point.y), bare))
        }

        function test_handsLeaveNothingBehindWhereTheyMoved_data() {
            return [
                { tag: "jump", reduceMotion: true },
                { tag: "glide", reduceMotion: false }
            ]
        }

        // The pixels of `view` that differ between two grabs of the scene by more than the rounding of a
        // picture drawn again in part (a few levels), every second pixel.
        function changedPixels(view, before, after) {
            const area = view.mapToItem(root, 0, 0, view.width, view.height)
            let changed = 0
            for (let y = Math.ceil(area.y); y < area.y + area.height; y += 2) {
                for (let x = Math.ceil(area.x); x < area.x + area.width; x += 2) {
                    const a = before.pixel(x, y)
                    const b = after.pixel(x, y)
                    if (Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b)) > 8 / 255)
                        ++changed
                }
            }
            return changed
        }

        // The hands are repainted only where their parts were and are: a reach to far keys and back must
        // show the resting picture again, with no part left where it was on the way.
        function test_handsLeaveNothingBehindWhereTheyMoved(data) {
            Appearance.reduceMotion = data.reduceMotion
            const view = createTemporaryObject(keyboard, root, { showsFingers: true })
            const fingers = findChild(view, "fingers")
            waitForRendering(view)
            const resting = grabImage(root)
            for (const character of ["q", "P", "b", ""]) {
                guide.showGuideFor(character, false)
                tryVerify(() => !fingers.gliding, 400)
                waitForRendering(view)
            }
            compare(changedPixels(view, resting, grabImage(root)), 0)
            // And the check sees a part out of place.
            guide.showGuideFor("q", false)
            tryVerify(() => !fingers.gliding, 400)
            waitForRendering(view)
            verify(changedPixels(view, resting, grabImage(root)) > 100)
        }

        function test_floatingHandsLightTheActingDigits() {
            const view = createTemporaryObject(hands, root, { handScale: 2 })
            compare(view.implicitHeight, 460)
            compare(allNamed(view, "litDigit").length, 0)
            // Left little finger for the key, right little finger for Shift.
            guide.showGuideFor("A", false)
            compare(allNamed(view, "litDigit").length, 2)
            guide.showGuideFor("a", true)
            const correcting = allNamed(view, "litDigit")
            compare(correcting.length, 1)
            verify(correcting[0].moving)
            Appearance.reducesAppMotion = true
            verify(!correcting[0].moving)
        }
    }
}
