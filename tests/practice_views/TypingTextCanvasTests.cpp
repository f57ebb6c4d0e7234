/*
 * Checks how a canvas shows practice text while progress moves through it: line pictures, layout,
 * scrolling, caret and wheel. A fixture places canvases in a window, and a helper sets the two
 * progress ends and polishes at once, so counters and offsets can be read straight after a
 * keystroke. The drawing tests compare a canvas taken through many steps with one given the final
 * progress in a single step. Motion settings live in one shared Appearance object, which the
 * fixture resets after a test.
 */
#include "QuickFixture.h"
#include "app/practice/model/TypingFont.h"
#include "app/practice/session/TypingFonts.h"
#include "app/ui/Appearance.h"
#include "canvas/CanvasCaret.h"
#include "canvas/TextScrolling.h"
#include "canvas/TypingTextCanvas.h"
#include "field/TypingInputField.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

using namespace keystrel;

namespace {

// Long enough to wrap into more than three lines at a width of 220 and to overflow a height of
// 100; the scrolling tests depend on both.
const QString longText = QStringLiteral(
    "The quick brown fox jumps over the lazy dog while the cat sleeps on a warm mat by the door and "
    "nobody minds the noise of the street outside the small house at the end of the long road home.");

class Canvas : public QuickFixture {
protected:
    // Appearance is shared by the tests of a process, so a setting left on would change how the
    // next test scrolls and moves its caret. GoogleTest runs this even when an ASSERT ended the
    // test early.
    void TearDown() override {
        Appearance::instance()->setReduceMotion(false);
        Appearance::instance()->setHighContrast(false);
    }

    // The text and size are set before the canvas is placed. The default height of 100 is also the
    // number that callers pass to scrollTarget and largestOffset, so change them together.
    TypingTextCanvas* canvasWith(const QString& text, qreal width = 220, qreal height = 100) {
        auto* canvas = new TypingTextCanvas;
        canvas->setText(text);
        canvas->setFontSize(20);
        return place(canvas, width, height);
    }

    // The wrong end counts everything typed, mistakes included, so 5 and 8 mean five right
    // characters followed by three wrong ones, and equal ends mean no mistake. Without
    // ensurePolished the update would wait for the next frame and the expectations would read old
    // values.
    static void type(TypingTextCanvas* canvas, int correct, int wrong) {
        canvas->setCorrectEnd(correct);
        canvas->setWrongEnd(wrong);
        canvas->ensurePolished();
    }
};

} // namespace

TEST_F(Canvas, KeystrokesNeverLayTheTextOutAndRepaintOnlyTheirLine) {
    // Tall enough that scrolling brings no line into view that had no picture yet.
    auto* canvas = canvasWith(longText, 220, 800);
    // Compared again at the end, after 62 progress changes: a layout caused by just one of them
    // would show.
    const auto layouts = canvas->textLayout().layoutCount();
    ASSERT_GT(canvas->textLayout().lineCount(), 3);
    for (int typed = 1; typed <= 60; ++typed) {
        // Read afresh before each keystroke, so that one keystroke painting two lines cannot be
        // balanced by another painting none.
        auto paints = canvas->linePaintCount();
        type(canvas, typed, typed);
        EXPECT_EQ(canvas->linePaintCount() - paints, 1) << typed;
    }
    // A mistake and its correction: correct end 5, typed 8, then back to 6.
    type(canvas, 5, 8);
    // Read only after the jump back from 60 typed characters to 8, which may repaint more than one
    // line; only the correction from 8 to 6 is measured.
    auto paints = canvas->linePaintCount();
    type(canvas, 5, 6);
    EXPECT_EQ(canvas->linePaintCount() - paints, 1);
    EXPECT_EQ(canvas->textLayout().layoutCount(), layouts);
}

// A keystroke paints again only the characters it recoloured: each line must look as if painted whole.
TEST_F(Canvas, LinesRepaintedInPartsLookPaintedWhole) {
    // Arabic letters join, so the border between recoloured and untouched characters can fall
    // inside a connected word, besides running from right to left.
    const QString arabic = QStringLiteral("السلام عليكم ورحمة الله وبركاته لا إله إلا الله والحمد لله");
    // The steps are pairs of correct end and wrong end, applied in order. The reference canvas
    // gets only the last pair.
    struct Case {
        const char* name;
        QString text;
        std::vector<std::pair<int, int>> steps;
    };
    const std::vector<Case> cases{
        {"typing on", longText, {{1, 1}, {2, 2}, {3, 3}, {10, 10}, {11, 11}, {30, 30}, {31, 31}}},
        {"a mistake and its correction", longText, {{5, 5}, {5, 6}, {5, 8}, {5, 6}, {6, 6}, {7, 7}}},
        {"right to left", arabic, {{1, 1}, {2, 2}, {3, 3}, {3, 5}, {4, 4}, {20, 20}, {21, 22}}},
    };
    for (const auto& [name, text, steps] : cases) {
        auto* stepwise = canvasWith(text, 300, 200);
        stepwise->setRightToLeft(text == arabic);
        for (auto [correct, wrong] : steps) {
            type(stepwise, correct, wrong);
        }
        // Not built with canvasWith, which would place the canvas with nothing typed and let the
        // progress arrive as a change. Here the progress is set before placing, so no earlier
        // state has been drawn.
        auto* whole = new TypingTextCanvas;
        whole->setText(text);
        whole->setFontSize(20);
        whole->setRightToLeft(text == arabic);
        whole->setCorrectEnd(steps.back().first);
        whole->setWrongEnd(steps.back().second);
        place(whole, 300, 200);
        ASSERT_GT(stepwise->textLayout().lineCount(), 1) << name;
        for (int line = 0; line < 2; ++line) {
            ASSERT_FALSE(whole->linePicture(line).isNull()) << name;
            EXPECT_EQ(stepwise->linePicture(line), whole->linePicture(line)) << name << ", line " << line;
        }
    }
}

// What the window shows after keystrokes, each drawn as it came (the typing line in tiles, the line left
// behind whole again), is what it shows of the same progress drawn at once.
TEST_F(Canvas, KeystrokesShowAsTheSameProgressDrawnAtOnce) {
    // With motion reduced, caret and scrolling go straight to their targets, so a grab cannot
    // catch one canvas halfway through an animation.
    Appearance::instance()->setReduceMotion(true);
    window->setColor(Qt::white);
    window->show();
    const std::vector<std::pair<int, int>> steps{{1, 1},   {2, 2},   {3, 3},   {10, 10}, {11, 11},
                                                 {30, 30}, {30, 33}, {30, 31}, {31, 31}, {58, 58},
                                                 {59, 59}, {60, 60}, {61, 63}, {62, 62}};
    auto* stepwise = canvasWith(longText, 600, 200);
    // Grabbing after each step makes the window render that state, so the next step builds on
    // content already drawn. The image itself is not needed.
    for (auto [correct, wrong] : steps) {
        type(stepwise, correct, wrong);
        (void)window->grabWindow();
    }
    auto* whole = canvasWith(longText, 600, 200);
    // The first canvas is 200 high, so at 300 the second stands clear below it and one grab holds
    // both for the comparison.
    whole->setY(300);
    type(whole, steps.back().first, steps.back().second);
    const auto shown = window->grabWindow();
    // The last position must lie beyond the first line, or the case of a line left behind would
    // not be covered.
    ASSERT_GT(stepwise->textLayout().lineAt(steps.back().second), 0);
    EXPECT_EQ(shown.copy(0, 0, 600, 200), shown.copy(0, 300, 600, 200));
}

// The text has ten characters, so 50 and 40 both become 10. With 8 and 4 the correct end is also
// held to the wrong end, giving 4 and 4, and negative ends become 0.
TEST_F(Canvas, ProgressIsClampedToTheText) {
    auto* canvas = canvasWith("short text");
    type(canvas, 50, 40);
    EXPECT_EQ(canvas->shownWrongEnd(), 10);
    EXPECT_EQ(canvas->shownCorrectEnd(), 10);
    type(canvas, 8, 4);
    EXPECT_EQ(canvas->shownWrongEnd(), 4);
    EXPECT_EQ(canvas->shownCorrectEnd(), 4);
    type(canvas, -3, -1);
    EXPECT_EQ(canvas->shownWrongEnd(), 0);
}

TEST_F(Canvas, SameTextAgainKeepsLayoutAndScroll) {
    auto* canvas = canvasWith(longText);
    type(canvas, 150, 150);
    auto offset = canvas->offset();
    // At offset 0 a scroll reset by setting the same text would go unnoticed, so the canvas must
    // have scrolled first.
    ASSERT_GT(offset, 0);
    auto layouts = canvas->textLayout().layoutCount();
    canvas->setText(longText);
    canvas->setFontSize(20);
    canvas->ensurePolished();
    EXPECT_EQ(canvas->textLayout().layoutCount(), layouts);
    EXPECT_EQ(canvas->offset(), offset);
}

// The stored name of a typing font is not its family ("Chango-Regular" draws as "Chango").
TEST_F(Canvas, TheTextAndItsBoxDrawInTheFaceThePickerShows) {
    // QFontInfo tells the family really used for drawing, not the one asked for, so a silent
    // fallback shows up in the comparisons.
    const auto system = QFontInfo(TextStyles::font(TextRole::body)).family();
    auto* canvas = canvasWith(longText);
    auto* field = place(new TypingInputField, 600, 52);
    for (const char* language : {"en", "ar"}) {
        for (const auto& font : TypingFont::catalog(language)) {
            const auto name = font.fontName ? QString::fromStdString(*font.fontName) : QString();
            const auto picked = QFontInfo(TypingFonts::font(name, 13)).family();
            canvas->setFontFamily(name);
            canvas->ensurePolished();
            field->setFontFamily(name);
            EXPECT_EQ(QFontInfo(canvas->textLayout().font()).family(), picked)
                << language << name.toStdString();
            EXPECT_EQ(QFontInfo(field->font()).family(), picked) << language << name.toStdString();
            // Works in both directions: an entry without a font name must resolve to the system
            // face, and a named one that fell back to the system face fails.
            EXPECT_EQ(picked == system, !font.fontName) << name.toStdString();
        }
    }
    canvas->setFontFamily(QStringLiteral("No Such Font"));
    canvas->ensurePolished();
    EXPECT_EQ(QFontInfo(canvas->textLayout().font()).family(), system);
}

TEST_F(Canvas, NewFontSizeLaysOutOnceAndRestoresTheTypingPosition) {
    auto* canvas = canvasWith(longText);
    // The wrong end is five characters past the correct one, so the expectations below show that
    // scrolling follows 125, the typing position, and not 120.
    type(canvas, 120, 125);
    auto layouts = canvas->textLayout().layoutCount();
    canvas->setFontSize(34);
    canvas->ensurePolished();
    EXPECT_EQ(canvas->textLayout().layoutCount(), layouts + 1);
    EXPECT_EQ(canvas->shownCorrectEnd(), 120);
    EXPECT_EQ(canvas->shownWrongEnd(), 125);
    EXPECT_EQ(canvas->targetOffset(), scrollTarget(canvas->textLayout(), 125, 100));
    // A new width lays it out again; a new height only scrolls.
    canvas->setWidth(300);
    canvas->ensurePolished();
    EXPECT_EQ(canvas->textLayout().layoutCount(), layouts + 2);
    canvas->setHeight(160);
    canvas->ensurePolished();
    EXPECT_EQ(canvas->textLayout().layoutCount(), layouts + 2);
    EXPECT_EQ(canvas->offset(), scrollTarget(canvas->textLayout(), 125, 160));
}

// The layout width is held to at least 1, so an area without size still gets lines, with the words
// wrapped, until a real width arrives.
TEST_F(Canvas, ZeroWidthAreaStillLaysTheTextOut) {
    auto* canvas = canvasWith("some words", 0, 0);
    EXPECT_EQ(canvas->textLayout().width(), 1);
    EXPECT_GT(canvas->textLayout().lineCount(), 1);
}

TEST_F(Canvas, CaretFollowsStyleVisibilityAndBlink) {
    auto* canvas = canvasWith("abc def");
    const auto& caret = canvas->caret();
    // Before typing, the caret stands at the start of the text, and its height comes from the
    // layout and so follows the font.
    EXPECT_EQ(caret.target(), QRectF(7, 12, 2.5, canvas->textLayout().lineHeight()));
    canvas->setCaretBlinks(true);
    canvas->ensurePolished();
    EXPECT_TRUE(caret.isBlinking());
    // A block while waiting: lighter, still blinking.
    canvas->setCaretStyle(CaretShape::Shape::Block);
    canvas->ensurePolished();
    EXPECT_EQ(caret.baseOpacity(), 0.35);
    EXPECT_TRUE(caret.isBlinking());
    // A number that names no style keeps the block.
    canvas->setCaretStyle(static_cast<CaretShape::Shape>(7));
    canvas->ensurePolished();
    EXPECT_EQ(canvas->caretStyle(), CaretShape::Shape::Block);
    EXPECT_EQ(caret.baseOpacity(), 0.35);
    canvas->setCaretBlinks(false);
    canvas->setShowsCaret(false);
    canvas->ensurePolished();
    EXPECT_FALSE(caret.isBlinking());
    EXPECT_FALSE(caret.isVisible());
}

TEST_F(Canvas, KeystrokesSpringTheCaretUnlessMotionIsReduced) {
    auto* canvas = canvasWith("abc def");
    window->show();
    type(canvas, 1, 1);
    EXPECT_TRUE(canvas->caret().isMoving());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas->caret().isMoving(); }, 2000));
    // The next spring sets out from where the caret stands, without a visit to its target first.
    const auto start = canvas->caret().position();
    std::vector<QPointF> shown;
    // Records moves made inside the next keystroke. A jump to the target and back would end at the
    // starting position and pass the position check, but it would leave entries here.
    QObject::connect(&canvas->caret(), &QQuickItem::xChanged,
                     [&] { shown.push_back(canvas->caret().position()); });
    type(canvas, 2, 2);
    EXPECT_TRUE(canvas->caret().isMoving());
    EXPECT_EQ(canvas->caret().position(), start);
    EXPECT_TRUE(shown.empty());
    // The spring of the second keystroke is still running here. The third must end it and put the
    // caret on its new target within the same call.
    Appearance::instance()->setReduceMotion(true);
    type(canvas, 3, 3);
    EXPECT_FALSE(canvas->caret().isMoving());
    EXPECT_EQ(canvas->caret().position(), canvas->caret().target().topLeft());
}

TEST_F(Canvas, ScrollAnimatesInAWindowAndJumpsWithReducedMotion) {
    auto* canvas = canvasWith(longText);
    window->show();
    // Lines count from 0, so this is the start of the fifth line, far enough down to require
    // scrolling.
    auto line = canvas->textLayout().lineStart(4);
    type(canvas, line, line);
    EXPECT_TRUE(canvas->isScrolling());
    EXPECT_GT(canvas->targetOffset(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->offset() == canvas->targetOffset(); }, 2000));
    Appearance::instance()->setReduceMotion(true);
    type(canvas, 0, 0);
    EXPECT_FALSE(canvas->isScrolling());
    EXPECT_EQ(canvas->offset(), 0);
}

TEST_F(Canvas, WheelScrollsByLinesOrPointsWithinTheText) {
    auto* canvas = canvasWith(longText);
    const auto lineHeight = canvas->textLayout().lineHeight();
    const auto largest = largestOffset(canvas->textLayout().usedHeight(), 100);
    // Read from the platform, since the number of lines for one wheel notch is a user setting.
    const auto lines = QGuiApplication::styleHints()->wheelScrollLines();
    // Sends a wheel event straight to the canvas and returns whether it was accepted. An angle of
    // 120 is one notch, and a negative value scrolls down the text.
    auto wheel = [&](QPoint pixels, QPoint angle) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas, &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(wheel({}, {0, -120}));
    EXPECT_EQ(canvas->offset(), lines * lineHeight);
    // When both deltas are given the pixels win: the offset drops by 10, not by a whole notch.
    wheel({0, 10}, {0, 120});
    EXPECT_EQ(canvas->offset(), lines * lineHeight - 10);
    // Fifty notches overshoot in either direction, so the offset must stop at 0 and then at the
    // largest offset, where text is hidden above but not below.
    wheel({}, {0, 120 * 50});
    EXPECT_EQ(canvas->offset(), 0);
    wheel({}, {0, -120 * 50});
    EXPECT_EQ(canvas->offset(), largest);
    EXPECT_TRUE(canvas->fadesTop());
    EXPECT_FALSE(canvas->fadesBottom());
    // A text that fits leaves the wheel to the page.
    canvas->setText("short");
    canvas->ensurePolished();
    EXPECT_FALSE(wheel({}, {0, -120}));
    EXPECT_EQ(canvas->offset(), 0);
    EXPECT_FALSE(canvas->fadesTop() || canvas->fadesBottom());
}
