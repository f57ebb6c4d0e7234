/*
 * Checks what assistive technology is told about the typing canvas through Qt's accessibility
 * interface: role, name, value, characters, cursor and line ranges. A narrow canvas makes the text
 * wrap, and the expected line ranges come from the canvas's own layout. The same text interface is
 * asked again once the text is emptied.
 */
#include "QuickFixture.h"
#include "canvas/TypingTextCanvas.h"

#include <QAccessible>

using namespace keystrel;

namespace {

class CanvasAccessibility : public QuickFixture {};

} // namespace

TEST_F(CanvasAccessibility, ReadsTheTextItsLinesAndTheTypingPosition) {
    auto* canvas = new TypingTextCanvas;
    canvas->setText("alpha beta gamma delta epsilon zeta");
    canvas->setFontSize(20);
    place(canvas, 140, 200);
    canvas->setCorrectEnd(7);
    canvas->setWrongEnd(9);
    canvas->ensurePolished();

    auto* accessible = QAccessible::queryAccessibleInterface(canvas);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Text to type");
    EXPECT_EQ(accessible->text(QAccessible::Value), canvas->text());
    auto* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 35);
    // The cursor is the end of the correctly typed part, 7, and not the end of the wrong part, 9.
    EXPECT_EQ(text->cursorPosition(), 7);
    // Ranges are clipped to the 35 characters: 31 to 99 becomes 31 to 35, and -5 to 5 becomes 0 to
    // 5.
    EXPECT_EQ(text->text(31, 99), "zeta");
    EXPECT_EQ(text->text(-5, 5), "alpha");
    int start = -1;
    int end = -1;
    const auto& layout = canvas->textLayout();
    auto line = text->textAtOffset(layout.lineEnd(0) + 1, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, layout.lineStart(1));
    EXPECT_EQ(end, layout.lineEnd(1));
    EXPECT_EQ(line, canvas->text().mid(start, end - start));

    canvas->setText("");
    canvas->ensurePolished();
    EXPECT_EQ(text->characterCount(), 0);
    EXPECT_EQ(text->cursorPosition(), 0);
    text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}
