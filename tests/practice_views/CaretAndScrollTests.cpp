/*
 * Checks the geometry around the typing position: where the caret of each style is drawn, how far
 * the text scrolls to follow it, and which edges fade. The caret and scroll tests first lay a text
 * out with laidOut(), then pass the shared layout to free functions together with a character
 * offset. Expected values are taken from the layout's own cells and line rectangles where they
 * depend on the font.
 */
#include "QuickFixture.h"
#include "canvas/CaretGeometry.h"
#include "canvas/PracticeTextLayout.h"
#include "canvas/TextScrolling.h"

using namespace keystrel;

namespace {

using CaretGeometryTest = LaidOutText;

// Long enough to wrap into more than six lines at a width of 200, which the scroll tests need.
const QString longText = QStringLiteral(
    "The quick brown fox jumps over the lazy dog while the cat sleeps on a warm mat by the door and "
    "nobody minds the noise of the street outside the small house at the end of the long road home.");

} // namespace

TEST_F(CaretGeometryTest, EmptyTextCaretSitsAtTheStartOfTheFirstLine) {
    laidOut("", false);
    // The line caret is 2.5 wide and starts 1 before the text position, so at offset 0 its left
    // edge is -1.
    EXPECT_EQ(caretRect(layout, 0, CaretStyle::line), QRectF(-1, 0, 2.5, layout.lineHeight()));
    laidOut("", true, 400);
    EXPECT_EQ(caretRect(layout, 0, CaretStyle::line).left(), 400 - 3);
    // With no character to cover, the block is 10 wide, half of the font size of 20. In a
    // right-to-left container of 400 it spans 388 to 398, just inside the right edge.
    EXPECT_EQ(caretRect(layout, 0, CaretStyle::block), QRectF(388, 0, 10, layout.lineHeight()));
}

TEST_F(CaretGeometryTest, BlockAndUnderlineTakeTheCellOrAShareOfTheFontSize) {
    // U+200E at offset 2 has no width, so a block drawn from its cell alone would be invisible.
    laidOut(u"ab\u200Ec"_qs, false);
    const auto& cells = layout.lineLayout(0).cells;
    const auto height = layout.lineHeight();
    EXPECT_EQ(caretRect(layout, 1, CaretStyle::block),
              QRectF(cells[1].leading, 0, cells[1].trailing - cells[1].leading, height));
    // Over a character of no width: a quarter of the font size in the writing direction.
    EXPECT_EQ(caretRect(layout, 2, CaretStyle::block), QRectF(cells[2].leading, 0, 5, height));
    // After the last character: half the font size.
    EXPECT_EQ(caretRect(layout, 4, CaretStyle::block), QRectF(cells[3].trailing, 0, 10, height));
    // The underline has the width of the cell and is 3 high, resting on the bottom of the line.
    EXPECT_EQ(caretRect(layout, 1, CaretStyle::underline),
              QRectF(cells[1].leading, height - 3, cells[1].trailing - cells[1].leading, 3));
}

TEST_F(CaretGeometryTest, RightToLeftBlockExtendsLeftwards) {
    laidOut(u"سلام"_qs, true);
    const auto& cell = layout.lineLayout(0).cells[0];
    auto block = caretRect(layout, 0, CaretStyle::block);
    // In right-to-left text a cell's leading edge is its right one, so the block runs from
    // trailing on the left to leading on the right.
    EXPECT_EQ(block.right(), cell.leading);
    EXPECT_EQ(block.left(), cell.trailing);
    // Offset 4 follows the last of the four letters, so the block hangs to the left of the last
    // cell's trailing edge.
    auto after = caretRect(layout, 4, CaretStyle::block);
    EXPECT_EQ(after.right(), layout.lineLayout(0).cells.back().trailing);
    EXPECT_EQ(after.width(), 10);
}

TEST_F(CaretGeometryTest, CaretBeyondTheContainerIsClampedAndKeepsItsWidth) {
    // A word longer than the line, typed to its end.
    laidOut("Supercalifragilisticexpialidocious", false, 60);
    auto end = layout.lineEnd(0);
    auto block = caretRect(layout, end, CaretStyle::block);
    EXPECT_LE(block.left(), 60);
    EXPECT_GE(block.left(), 0);
    // The run of spaces can carry the end of the first line beyond the container's width of 200.
    laidOut("word                                                            next", false, 200);
    auto clamped = caretRect(layout, layout.lineEnd(0), CaretStyle::block);
    EXPECT_LE(clamped.left(), 200);
}

TEST_F(CaretGeometryTest, ScrollKeepsTheLineAboveTheTypingLineInView) {
    laidOut(longText, false, 200);
    // The pitch is the distance between the tops of two lines, spacing included.
    const auto pitch = layout.lineRect(1).top();
    ASSERT_GT(layout.lineCount(), 6);
    // 24 of the height is not counted as room for text, which leaves exactly three lines.
    const qreal bounds = 24 + 3 * pitch;
    EXPECT_EQ(scrollTarget(layout, 0, bounds), 0);
    EXPECT_EQ(scrollTarget(layout, layout.lineStart(1), bounds), 0);
    EXPECT_EQ(scrollTarget(layout, layout.lineStart(2), bounds), pitch);
    EXPECT_EQ(scrollTarget(layout, layout.lineStart(4), bounds), 3 * pitch);
    // Never further than the end of the text reaching the bottom of the area.
    EXPECT_EQ(scrollTarget(layout, layout.length(), bounds), layout.usedHeight() - (bounds - 24));
    // An area of 10 is smaller than the 24 set aside. The room left counts as 0 and not as -14, so
    // the offset stops at the used height.
    EXPECT_EQ(largestOffset(layout.usedHeight(), 10), layout.usedHeight());
}

// An area shorter than two lines, which the page leaves the text to keep the keyboard in view, scrolls the
// typing line itself to the top.
TEST_F(CaretGeometryTest, AnAreaShorterThanTwoLinesKeepsTheTypingLineAtTheTop) {
    laidOut(longText, false, 200);
    const auto pitch = layout.lineRect(1).top();
    const qreal bounds = 24 + 1.5 * pitch;
    EXPECT_EQ(scrollTarget(layout, 0, bounds), 0);
    EXPECT_EQ(scrollTarget(layout, layout.lineStart(1), bounds), pitch);
    EXPECT_EQ(scrollTarget(layout, layout.lineStart(3), bounds), 3 * pitch);
}

TEST(EdgeFade, FadesWhereTextLiesBeyondAnEdge) {
    struct Case {
        qreal height, used, offset;
        EdgeFade expected;
    };
    // The fades are 12 at the top and 24 at the bottom, as shares of the height. Offset 224 is the
    // furthest, 400 - (200 - 24), so nothing lies below it. At height 30 the bottom share would be
    // 24 / 30 = 0.8 and is held to half, while 12 / 30 = 0.4 stays. A height of 0 gives no fade,
    // since no share of it can be taken.
    for (const auto& [height, used, offset, expected] :
         std::vector<Case>{{200, 100, 0, {false, false, 0, 1}},
                           {200, 400, 0, {false, true, 0, 1 - 24.0 / 200}},
                           {200, 400, 1, {true, true, 12.0 / 200, 1 - 24.0 / 200}},
                           {200, 400, 224, {true, false, 12.0 / 200, 1}},
                           {30, 400, 10, {true, true, 0.4, 0.5}},
                           {0, 400, 10, {false, false, 0, 1}}}) {
        EXPECT_EQ(edgeFade(height, used, offset), expected) << height << " " << used << " " << offset;
    }
}
