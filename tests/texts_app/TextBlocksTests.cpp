/*
 * Checks how a long text is split into blocks that are laid out one at a time. The tests share a
 * fixture whose `blocks` has a font, a width of 560 and a direction before a test gives it text.
 * After an edit they walk the blocks in order and compare them with the text, which shows that
 * offsets, lengths and paragraph ends still agree. Layouts and measured heights exist only for
 * blocks passed to `layOut`; until then a block has an estimated height and no layout.
 */
#include "Prose.h"
#include "app/texts/library/TextBlocks.h"
#include "practice/PracticeTestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace keystrel::testing {
namespace {

// The blocks cover the text in order: each paragraph whole or in pieces, line breaks between paragraphs
// only, and no piece above `longest` units.
void expectCovers(const TextBlocks& blocks) {
    const QString& text = blocks.text();
    // The first offset not yet covered. A block must start exactly here, so a gap and an overlap
    // both fail.
    int expected = 0;
    for (int index = 0; index < blocks.count(); ++index) {
        const auto& block = blocks.block(index);
        ASSERT_EQ(block.start, expected) << "block " << index;
        ASSERT_LE(block.length, TextBlocks::longest) << "block " << index;
        ASSERT_FALSE(QStringView(text).sliced(block.start, block.length).contains(u'\n'))
            << "block " << index;
        const int end = block.start + block.length;
        // A piece cut inside a paragraph and the very last block both have this flag false,
        // because no line break follows them.
        ASSERT_EQ(block.endsParagraph, end < text.size() && text[end] == u'\n') << "block " << index;
        // The line break belongs to no block, so it is stepped over. For "one\ntwo" the first
        // block ends at 3 and the next must start at 4.
        expected = end + (block.endsParagraph ? 1 : 0);
    }
    ASSERT_EQ(expected, text.size());
}

class TextBlocksTest : public ::testing::Test {
protected:
    // Fonts and text layouts need a running GUI application, so it must exist before a fixture
    // builds a `QFont`.
    static void SetUpTestSuite() { ensureGuiApplication(); }

    TextBlocksTest() { blocks.setFormat(QFont(), 560, false); }

    TextBlocks blocks;
};

TEST_F(TextBlocksTest, KeepsEveryStorableParagraphWholeAndCutsLongOnesAtWhiteSpace) {
    // Three line breaks make four paragraphs: the prose, an empty one, "end" and another empty one
    // after the final break.
    blocks.setText(prose(5001) + QStringLiteral("\n\nend\n"));
    expectCovers(blocks);
    ASSERT_EQ(blocks.count(), 4);
    EXPECT_EQ(blocks.block(0).length, 5001);
    EXPECT_EQ(blocks.block(1).length, 0);
    EXPECT_EQ(blocks.block(3).length, 0);

    blocks.setText(prose(1'000'000));
    expectCovers(blocks);
    EXPECT_GT(blocks.count(), 200);
    for (int index = 1; index < blocks.count(); ++index) {
        // A cut falls right after a space, so the space stays with the piece before it.
        EXPECT_EQ(blocks.text()[blocks.block(index).start - 1], u' ') << "block " << index;
    }
}

TEST_F(TextBlocksTest, AKeyInALongTextLaysOutOnlyTheBlockItTouches) {
    blocks.setText(prose(1'000'000));
    const int middle = blocks.count() / 2;
    for (const int index : {middle - 1, middle, middle + 1}) {
        blocks.layOut(index);
    }
    // The addresses of the neighbours' layouts are kept so that a rebuilt layout can be told from
    // one left alone.
    const QTextLayout* before = blocks.layout(middle - 1);
    const QTextLayout* after = blocks.layout(middle + 1);
    const int count = blocks.count();

    // Ten units into the block, the edit stays clear of both seams, and one unit more does not
    // change the number of blocks.
    blocks.replace(blocks.block(middle).start + 10, 0, QStringLiteral("a"));

    EXPECT_EQ(blocks.count(), count);
    EXPECT_EQ(blocks.layout(middle - 1), before);
    EXPECT_EQ(blocks.layout(middle + 1), after);
    // The touched block loses its layout and has none until it is laid out again. The block after
    // it keeps its own, although its start has moved by one.
    EXPECT_EQ(blocks.layout(middle), nullptr);
    EXPECT_EQ(blocks.text().size(), 1'000'001);
    expectCovers(blocks);
}

TEST_F(TextBlocksTest, MeasuringABlockReplacesItsEstimateInTheHeight) {
    blocks.setText(QStringLiteral("one\ntwo"));
    EXPECT_FALSE(blocks.allMeasured());
    const qreal estimated = blocks.height();
    // `layOut` returns by how much the block's height changed, so a caller can correct the total
    // without adding up the blocks again.
    const qreal change = blocks.layOut(0) + blocks.layOut(1);
    EXPECT_TRUE(blocks.allMeasured());
    EXPECT_DOUBLE_EQ(blocks.height(), estimated + change);
    EXPECT_DOUBLE_EQ(blocks.blockY(1), blocks.block(0).height);
    // Blocks stack without a gap: one unit below the first block's height is already inside the
    // second.
    EXPECT_EQ(blocks.blockAtY(blocks.block(0).height + 1), 1);
}

TEST_F(TextBlocksTest, StartsTheLinesOfARightToLeftParagraphAtTheRight) {
    const struct {
        const char* what;
        QString text;
        bool rightToLeft;
        bool startsRight;
    } cases[] = {
        {"an Arabic paragraph", QStringLiteral("مرحبا بكم"), false, true},
        {"any paragraph of a right-to-left text", QStringLiteral("hello"), true, true},
        {"a Latin paragraph", QStringLiteral("hello"), false, false},
    };
    for (const auto& paragraph : cases) {
        // Lines are 560 wide, so one starting at the right ends beyond 500, and one starting at
        // the left begins before 60. The short texts cannot reach both sides.
        blocks.setFormat(QFont(), 560, paragraph.rightToLeft);
        blocks.setText(paragraph.text);
        blocks.layOut(0);
        const QRectF line = blocks.layout(0)->lineAt(0).naturalTextRect();
        EXPECT_EQ(line.right() > 500, paragraph.startsRight) << paragraph.what;
        EXPECT_EQ(line.left() < 60, !paragraph.startsRight) << paragraph.what;
    }
}

// Edits of every kind, at random places, across seams and line breaks: the blocks always cover the text
// and no piece stays tiny beside a neighbour of its paragraph.
TEST_F(TextBlocksTest, StaysWholeThroughRandomEdits) {
    // The fixed seed repeats the same edits on each run, so the step number in a failure message
    // leads back to the same edit.
    std::mt19937 random(11);
    blocks.setText(prose(60'000));
    QString expected = blocks.text();
    const QString insertions[] = {QStringLiteral("a"), QStringLiteral("\n"),     QStringLiteral(" "),
                                  prose(9000),         QStringLiteral("x\ny\n"), QString()};
    for (int step = 0; step < 400; ++step) {
        // The extra one lets an edit land at the very end, and keeps the modulo valid if the text
        // becomes empty.
        const int position = static_cast<int>(random() % (expected.size() + 1));
        // Steps 0, 7, 14 and so on may remove up to 11,999 units, enough to join or drop whole
        // blocks; the others remove at most two. The clamp keeps the removal inside the text.
        const int removed = std::min(static_cast<int>(random() % (step % 7 == 0 ? 12'000 : 3)),
                                     static_cast<int>(expected.size()) - position);
        const QString& inserted = insertions[random() % std::size(insertions)];
        // A plain string gets the same edit and serves as the model the blocks are compared with.
        expected.replace(position, removed, inserted);
        blocks.replace(position, removed, inserted);
        ASSERT_EQ(blocks.text(), expected) << "step " << step;
        expectCovers(blocks);
        // A fatal assertion inside `expectCovers` leaves only that function, so the loop has to
        // stop itself here.
        if (HasFatalFailure()) {
            FAIL() << "step " << step;
        }
    }
    for (int index = 0; index + 1 < blocks.count(); ++index) {
        // Only neighbours within one paragraph must reach the shortest length. A short paragraph
        // standing alone is allowed, since it has nothing to merge with.
        if (!blocks.block(index).endsParagraph) {
            EXPECT_GE(blocks.block(index).length, TextBlocks::shortest) << "block " << index;
            EXPECT_GE(blocks.block(index + 1).length, TextBlocks::shortest) << "block " << index + 1;
        }
    }
}

} // namespace
} // namespace keystrel::testing
