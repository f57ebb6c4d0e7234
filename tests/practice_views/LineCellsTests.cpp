/*
 * Checks how a laid-out line is divided into cells and how character ranges become rectangles. A
 * cell holds a range of characters and two horizontal edges, leading and trailing, whose order
 * shows the writing direction. The tests lay a text out with laidOut(), read the cells of a line,
 * then ask segmentRects() for ranges that cross directions, lines or the end of the text.
 */
#include "QuickFixture.h"
#include "canvas/PracticeTextLayout.h"

#include <QFontMetricsF>

using namespace keystrel;

namespace {

using LineCells = LaidOutText;

} // namespace

TEST_F(LineCells, LeftToRightWordHasOneCellPerLetter) {
    const auto& line = laidOut("abc", false).lineLayout(0);
    ASSERT_EQ(line.cells.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        // The end is exclusive: the cell of "b" runs from 1 to 2.
        EXPECT_EQ(line.cells[i].start, i);
        EXPECT_EQ(line.cells[i].end, i + 1);
        EXPECT_LT(line.cells[i].leading, line.cells[i].trailing);
    }
    EXPECT_EQ(line.cells[0].leading, 0);
    // Neighbouring cells share an edge, which lets a range of them merge into a single rectangle.
    EXPECT_EQ(line.cells[0].trailing, line.cells[1].leading);
    EXPECT_EQ(layout.segmentRects(0, 3).size(), 1U);
}

TEST_F(LineCells, RightToLeftWordRunsLeftwardsAndIsOneRectangle) {
    const auto& line = laidOut(u"سلام"_qs, true).lineLayout(0);
    ASSERT_EQ(line.cells.size(), 4U);
    for (const auto& cell : line.cells) {
        // The letters advance leftwards, so trailing lies to the left of leading.
        EXPECT_LT(cell.trailing, cell.leading);
    }
    // Aligned to the right edge of the container.
    EXPECT_NEAR(line.cells.front().leading, 600, 0.01);
    auto rects = layout.segmentRects(0, 4);
    ASSERT_EQ(rects.size(), 1U);
    EXPECT_NEAR(rects[0].right(), 600, 0.01);
    EXPECT_EQ(rects[0].height(), layout.lineHeight());
}

TEST_F(LineCells, NumberInsideArabicSplitsAtEachDirectionBoundary) {
    // "Salam 123 alaykum": the digits run left to right inside a right-to-left line.
    laidOut(u"سلام 123 عليكم"_qs, true);
    const auto& cells = layout.lineLayout(0).cells;
    const auto widest = std::max_element(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return std::abs(a.trailing - a.leading) < std::abs(b.trailing - b.leading);
    });
    // No cell spans a whole run: each takes the edge nearer to its other side.
    EXPECT_LT(std::abs(widest->trailing - widest->leading), 20);
    // Four letters and a space come before the number, so its first digit is cell 5.
    const auto& one = cells[5];
    EXPECT_EQ(one.start, 5);
    EXPECT_LT(one.leading, one.trailing);
    // From the middle of the number into the words after it: two pieces on the line.
    auto rects = layout.segmentRects(6, 11);
    // Offsets 6 and 7 are the digits "23", and 8 to 10 are the space and two letters after them.
    // The digit "1" is outside the range but stands between the two on the line, so they cannot
    // join.
    ASSERT_EQ(rects.size(), 2U);
    EXPECT_EQ(rects[0].top(), rects[1].top());
    EXPECT_FALSE(rects[0].intersects(rects[1]));
}

TEST_F(LineCells, ZeroWidthCharactersHaveNoRectangleOfTheirOwn) {
    // A combining mark belongs to its letter's cell; a control character is a cell of no width.
    laidOut(u"e\u0301x\u200Ey"_qs, false);
    const auto& cells = layout.lineLayout(0).cells;
    // Five characters give four cells: the letter with its mark (0 to 2), "x" (2 to 3), the
    // control character (3 to 4) and "y" (4 to 5).
    ASSERT_EQ(cells.size(), 4U);
    EXPECT_EQ(cells[0].start, 0);
    EXPECT_EQ(cells[0].end, 2);
    EXPECT_EQ(cells[2].start, 3);
    EXPECT_EQ(cells[2].leading, cells[2].trailing);
    EXPECT_TRUE(layout.segmentRects(3, 4).empty());
    // The control character leaves no gap, so "x" and "y" on either side of it form one rectangle.
    EXPECT_EQ(layout.segmentRects(2, 5).size(), 1U);
}

TEST_F(LineCells, RangesAcrossLinesAndBeyondTheText) {
    laidOut("alpha beta gamma delta epsilon zeta eta theta", false, 120);
    ASSERT_GT(layout.lineCount(), 2);
    auto end = layout.lineEnd(0);
    // The last three characters of the first line and the first two of the second, hence one
    // rectangle on each line.
    auto rects = layout.segmentRects(end - 3, end + 2);
    ASSERT_EQ(rects.size(), 2U);
    EXPECT_EQ(rects[0].top(), layout.lineRect(0).top());
    EXPECT_EQ(rects[1].top(), layout.lineRect(1).top());
    EXPECT_EQ(rects[1].height(), layout.lineHeight());
    EXPECT_TRUE(layout.segmentRects(layout.length() + 1, layout.length() + 5).empty());
    // A range that starts inside the text is cut at its end, while one wholly beyond it gives
    // nothing.
    EXPECT_EQ(layout.segmentRects(layout.length() - 3, layout.length() + 10),
              layout.segmentRects(layout.length() - 3, layout.length()));
}

TEST_F(LineCells, LinesAreTheFontsLineHeightPlusSpacingApart) {
    laidOut("alpha beta gamma delta epsilon zeta eta theta", false, 120);
    // The font's line spacing is rounded up to a whole number.
    EXPECT_EQ(layout.lineHeight(), std::ceil(QFontMetricsF(TextStyles::systemFont(20)).lineSpacing()));
    EXPECT_EQ(layout.lineRect(1).top(), layout.lineHeight() + 8);
    // The last line is followed by its 8 of spacing too, so the used height is a plain multiple of
    // the pitch.
    EXPECT_EQ(layout.usedHeight(), layout.lineCount() * (layout.lineHeight() + 8));
    // A line's end is exclusive, so that offset already belongs to the next line.
    EXPECT_EQ(layout.lineAt(layout.lineEnd(0)), 1);
    // Offsets beyond the text fall on the last line.
    EXPECT_EQ(layout.lineAt(layout.length() + 3), layout.lineCount() - 1);
}
