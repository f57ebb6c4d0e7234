import QtQuick
import QtTest
import Keystrel.Practice
import Keystrel.UI

Rectangle {
    id: root
    width: 700
    height: 500
    color: ColorTokens.textBackground

    readonly property string longText: "The quick brown fox jumps over the lazy dog while the cat sleeps on a warm mat by the door and nobody minds the noise of the street outside the small house at the end of the long road home."

    Component {
        id: textView
        PracticeTextView { width: 300; height: 120; fontSize: 20; text: root.longText }
    }

    TestCase {
        name: "PracticeCanvas"
        when: windowShown

        function test_fadesFollowTheScrollInThePanelColour() {
            const view = createTemporaryObject(textView, root)
            const top = findChild(view, "topFade")
            const bottom = findChild(view, "bottomFade")
            tryVerify(() => bottom.visible)
            verify(!top.visible)
            compare(bottom.gradient.stops[1].color, ColorTokens.textBackground)
            compare(bottom.y + bottom.height, view.height)
            mouseWheel(view, 50, 50, 0, -120 * 20)
            tryVerify(() => top.visible)
            verify(!bottom.visible)
            compare(top.height, 12)
        }

        function test_typingPositionReachesTheCanvas() {
            const view = createTemporaryObject(textView, root, { correctEnd: 4, wrongEnd: 6, caretStyle: CaretStyle.Block })
            const canvas = findChild(view, "canvas")
            compare(canvas.correctEnd, 4)
            compare(canvas.wrongEnd, 6)
            compare(canvas.caretStyle, CaretStyle.Block)
            compare(canvas.hoveredWord, -1)
        }
    }
}
