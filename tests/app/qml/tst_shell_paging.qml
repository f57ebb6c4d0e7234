import QtQuick
import QtQuick.Controls
import QtTest
import Keystrel.UI
import Keystrel.Notices
import Keystrel.NoticesFixtures
import Keystrel.Shell

Item {
    id: root
    width: 900
    height: 700

    Component { id: dots; PageDots { count: 4 } }
    Component { id: tour; WelcomeTour {} }
    Component { id: mirroredTour; WelcomeTour { LayoutMirroring.enabled: true } }
    Component { id: carousel; AnnouncementCarousel { width: 600; height: 150 } }

    function announcements(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(NoticesFixtures.announcement(i, "News " + i))
        return list
    }

    TestCase {
        name: "PageDots"
        when: windowShown

        function test_chevronsKeepTheirPlaceAndOnlyValidPagesAreChosen() {
            const control = createTemporaryObject(dots, root, { selection: 0 })
            const chosen = []
            control.pageChosen.connect(page => chosen.push(page))
            const back = findChild(control, "back")
            const forward = findChild(control, "forward")
            verify(!back.enabled)
            verify(forward.enabled)
            compare(back.opacity, 0)
            compare(control.implicitWidth, 4 + 16 + 4 + 4 * (12 + 4) + 16 + 4)
            mouseClick(control, 4 + 16 + 4 + 2 * 16 + 6, control.height / 2)
            compare(chosen, [2])
            control.selection = 3
            verify(!forward.enabled)
            mouseClick(forward)
            compare(chosen, [2])
            mouseClick(back)
            compare(chosen, [2, 2])
            control.count = 0
            verify(!back.enabled && !forward.enabled)
        }
    }

    TestCase {
        name: "WelcomeTour"
        when: windowShown

        function test_arrowsFollowTheWritingDirectionAndStopAtTheEnds() {
            const view = createTemporaryObject(tour, root)
            view.forceActiveFocus()
            keyClick(Qt.Key_Left)
            compare(view.slide, 0)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(view.slide, 3)
            verify(!view.move(1))

            const mirrored = createTemporaryObject(mirroredTour, root)
            mirrored.forceActiveFocus()
            keyClick(Qt.Key_Left)
            compare(mirrored.slide, 1)
            keyClick(Qt.Key_Right)
            compare(mirrored.slide, 0)
        }

        function test_theButtonsAndKeysFinishIt() {
            const view = createTemporaryObject(tour, root)
            const endings = []
            view.finished.connect(getStarted => endings.push(getStarted))
            const primary = findChild(view, "primaryButton")
            compare(primary.text, "Next")
            findChild(view, "pageDots").pageChosen(2)
            compare(view.slide, 2)
            findChild(view, "pageDots").pageChosen(7)
            compare(view.slide, 2)
            primary.clicked()
            compare(view.slide, 3)
            compare(primary.text, "Let's Get Started")
            view.forceActiveFocus()
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Escape)
            findChild(view, "skipButton").clicked()
            compare(endings, [true, false, false])
            compare(view.width, 520)
            compare(view.height, 560)
        }
    }

    TestCase {
        name: "AnnouncementCarousel"
        when: windowShown

        function test_turnsBackAndForthAndPausesUnderThePointer() {
            const view = createTemporaryObject(carousel, root, { announcements: root.announcements(3) })
            const shown = []
            for (let step = 0; step < 6; ++step) {
                view.advance()
                shown.push(view.shownIndex)
            }
            compare(shown, [1, 2, 1, 0, 1, 2])
            mouseMove(view, 20, 20)
            view.advance()
            compare(view.shownIndex, 2)
        }

        function test_aLongActionLabelIsElidedWithinTheCard() {
            const title = "Read everything about the new albums, the new leaderboard and the new card styles"
            const view = createTemporaryObject(carousel, root, {
                announcements: [NoticesFixtures.announcement(1, "News", "", title, "https://keystrel.example/news")]
            })
            const action = findChild(view, "action")
            verify(action.implicitWidth > 280, "the label is longer than the column")
            compare(action.width, 280)
            const label = action.contentItem.children[0].children[1]
            verify(label.truncated, "the label ends with an ellipsis")
            const right = action.mapToItem(view, action.width, 0).x
            verify(right <= view.width - 24, "the button ends " + (view.width - right) + " from the card's edge")
        }

        function test_aLongTitleShowsWholeOnHover() {
            const longTitle = "The longest album title of the whole store, about every speed and every language there is, twice over"
            const view = createTemporaryObject(carousel, root, {
                announcements: [NoticesFixtures.announcement(1, longTitle)]
            })
            const title = findChild(view, "announcementTitle")
            verify(title.truncated, "the title is cut short")
            const tip = ToolTip.toolTip
            mouseMove(title, 10, 5)
            tryCompare(tip, "visible", true)
            compare(tip.text, longTitle)
        }

        function test_aLowerDotTurnsBackwardsAndOnePageHasNoDots() {
            const view = createTemporaryObject(carousel, root, { announcements: root.announcements(3), index: 2 })
            view.select(0)
            verify(view.isReversing)
            view.advance()
            compare(view.shownIndex, 1)
            const single = createTemporaryObject(carousel, root, { announcements: root.announcements(1) })
            single.advance()
            compare(single.shownIndex, 0)
            verify(!findChild(single, "dots").visible)
        }
    }
}
