/*
 * Splits a plain text into blocks and gives a block a QTextLayout only when asked for one.
 * setText() and replace() go through cut(), cutParagraph() and seamNear() to make blocks with
 * estimated heights, and layOut() later swaps an estimate for the measured height. `height_` and
 * `unmeasured_` are running totals over the blocks, so code that changes a block's height or
 * measured flag must adjust them as well. replace() can change the number of blocks, so an index
 * held across it may name another block.
 */
#include "TextBlocks.h"

#include <QFontMetricsF>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace keystrel {

namespace {

// How far from the even cut a piece's seam may move to fall on white space.
constexpr int seamReach = 256;

} // namespace

TextBlocks::TextBlocks() {
    // The format comes first because setText() estimates heights from its metrics. The empty text
    // still yields one block, so blockAt() has a block to return.
    setFormat(QFont(), 0, false);
    setText({});
}

QString TextBlocks::withPlainLineBreaks(QString text) {
    if (text.contains(u'\r')) {
        // The pair goes first, or its two characters would become two line breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void TextBlocks::setText(const QString& text) {
    text_ = text;
    preedit_.clear();
    blocks_ = cut(0, static_cast<int>(text_.size()));
    height_ = 0;
    for (const auto& block : blocks_) {
        height_ += block.height;
    }
    unmeasured_ = count();
}

void TextBlocks::replace(int position, int removed, const QString& inserted) {
    const int size = static_cast<int>(text_.size());
    position = std::clamp(position, 0, size);
    removed = std::clamp(removed, 0, size - position);
    // Both ends are looked up while the starts still match the old text. Removing the break at 2
    // in "ab\ncd" gives blocks 0 and 1, so both paragraphs are cut again as one.
    int first = blockAt(position);
    int last = blockAt(position + removed);
    text_.replace(position, removed, inserted);
    const int delta = static_cast<int>(inserted.size()) - removed;

    // A piece left too short is joined to its neighbour in the paragraph, which the blocks beyond keep.
    std::vector<Block> pieces;
    for (int round = 0;; ++round) {
        // The starts beyond `last` are still the old ones: a next block at 20 begins at 22 once 3
        // units are replaced by 5.
        const int to = last + 1 < count() ? block(last + 1).start + delta : static_cast<int>(text_.size());
        pieces = cut(block(first).start, to);
        // The range widens at most twice on each side. The third cut is taken whatever its
        // lengths, so a change cannot spread along a long paragraph.
        if (round == 2) {
            break;
        }
        const bool joinsBefore =
            first > 0 && !block(first - 1).endsParagraph && pieces.front().length < shortest;
        const bool joinsAfter =
            last + 1 < count() && !pieces.back().endsParagraph && pieces.back().length < shortest;
        if (!joinsBefore && !joinsAfter) {
            break;
        }
        first -= joinsBefore ? 1 : 0;
        last += joinsAfter ? 1 : 0;
    }

    // The old blocks must leave both totals before they are erased; the new pieces then enter with
    // estimates, all unmeasured.
    for (int index = first; index <= last; ++index) {
        height_ -= block(index).height;
        unmeasured_ -= block(index).measured ? 0 : 1;
    }
    for (const auto& piece : pieces) {
        height_ += piece.height;
    }
    unmeasured_ += static_cast<int>(pieces.size());
    const auto at = blocks_.erase(blocks_.begin() + first, blocks_.begin() + last + 1);
    const int after = first + static_cast<int>(pieces.size());
    // A block owns its layout through a unique_ptr, so it can be moved but not copied.
    blocks_.insert(at, std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
    // The blocks after the change keep their layouts and heights, and only their starts shift.
    restartAt(after);
}

void TextBlocks::setFormat(const QFont& font, qreal width, bool rightToLeft) {
    font_ = font;
    width_ = width;
    rightToLeft_ = rightToLeft;
    const QFontMetricsF metrics(font_);
    // The floor of 1 gives every block some height even if the font reports none.
    lineHeight_ = std::max<qreal>(metrics.height(), 1);
    averageCharWidth_ = std::max<qreal>(metrics.averageCharWidth(), 1);
    height_ = 0;
    for (auto& block : blocks_) {
        block.layout.reset();
        block.measured = false;
        block.height = estimate(block.length);
        height_ += block.height;
    }
    unmeasured_ = count();
}

int TextBlocks::blockAt(int position) const {
    // Finds the first block that starts after the position and steps back one. With starts 0, 4
    // and 9, position 4 gives block 1, and position 3, the line break after block 0, gives block
    // 0.
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), position,
                                        [](int value, const Block& block) { return value < block.start; });
    return std::max(0, static_cast<int>(after - blocks_.begin()) - 1);
}

// Adds up heights from the top, estimated ones included, so the answer can change as blocks are
// measured. A y above the text gives the first block, one below it the last.
int TextBlocks::blockAtY(qreal y) const {
    qreal top = 0;
    for (int index = 0; index < count(); ++index) {
        top += block(index).height;
        if (y < top) {
            return index;
        }
    }
    return count() - 1;
}

qreal TextBlocks::blockY(int index) const {
    qreal top = 0;
    for (int before = 0; before < index; ++before) {
        top += block(before).height;
    }
    return top;
}

int TextBlocks::firstUnmeasured() const {
    const auto found =
        std::find_if(blocks_.begin(), blocks_.end(), [](const Block& block) { return !block.measured; });
    return static_cast<int>(found - blocks_.begin());
}

qreal TextBlocks::layOut(int index) {
    Block& laid = blocks_[static_cast<size_t>(index)];
    if (laid.layout) {
        return 0;
    }
    auto layout = std::make_unique<QTextLayout>(text_.mid(laid.start, laid.length), font_);
    // QTextLayout takes the alignment as it is given: a right-to-left paragraph is aligned right here.
    const Qt::LayoutDirection written = direction(index);
    QTextOption option(written == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(written);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    // The composed text is not part of `text_`; it exists only in this layout, at an offset
    // counted from the block's start.
    if (preeditBlock() == index) {
        layout->setPreeditArea(preeditPosition_ - laid.start, preedit_);
        layout->setFormats(preeditFormats_);
    }
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(std::max<qreal>(width_, 1));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    // An estimate of 60 that measures 80 returns 20, the distance by which everything below this
    // block has moved.
    const qreal change = y - laid.height;
    height_ += change;
    laid.height = y;
    // A block laid out again after release() or invalidate() is already measured and must not be
    // counted down twice.
    if (!laid.measured) {
        laid.measured = true;
        --unmeasured_;
    }
    laid.layout = std::move(layout);
    return change;
}

void TextBlocks::release(int index) {
    blocks_[static_cast<size_t>(index)].layout.reset();
}

void TextBlocks::setPreedit(int position, const QString& text, int cursor,
                            const QList<QTextLayout::FormatRange>& formats) {
    // Looked up before the fields change, since preeditBlock() reads them; the block that showed
    // the old composition has to lose its layout too.
    const int before = preeditBlock();
    preedit_ = text;
    preeditPosition_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    preeditCursor_ = cursor;
    preeditFormats_ = formats;
    // The formats count from the start of the composed text but the layout counts from the start
    // of the block, so they shift by this offset.
    const int relative = preeditPosition_ - block(blockAt(preeditPosition_)).start;
    for (auto& format : preeditFormats_) {
        format.start += relative;
    }
    if (before >= 0) {
        invalidate(before);
    }
    if (const int now = preeditBlock(); now >= 0) {
        invalidate(now);
    }
}

// Goes from line break to line break. The break itself belongs to no block, which is why the next
// start skips one unit.
std::vector<TextBlocks::Block> TextBlocks::cut(int from, int to) const {
    std::vector<Block> pieces;
    int start = from;
    for (;;) {
        const auto lineBreak = QStringView(text_).sliced(start, to - start).indexOf(u'\n');
        if (lineBreak >= 0) {
            cutParagraph(start, start + static_cast<int>(lineBreak), true, pieces);
            start += static_cast<int>(lineBreak) + 1;
            continue;
        }
        // A text that ends with a line break ends with an empty paragraph.
        if (start < to || pieces.empty() || to == text_.size()) {
            cutParagraph(start, to, false, pieces);
        }
        return pieces;
    }
}

void TextBlocks::cutParagraph(int from, int to, bool endsParagraph, std::vector<Block>& into) const {
    const int length = to - from;
    // Rounds up: 10000 units make (10000 + 4095) / 4096 = 3 pieces, with even cuts at 3333 and
    // 6666.
    const int pieces = length <= longest ? 1 : (length + target - 1) / target;
    int start = from;
    for (int piece = 1; piece <= pieces; ++piece) {
        // Even cuts count from the paragraph's start, so moved seams do not add up. The product
        // needs 64 bits: 3,000,000 units times 733 pieces exceeds an int. The lower bound `start +
        // 1` keeps each piece from being empty.
        const int end = piece == pieces
                            ? to
                            : seamNear(from + static_cast<int>(static_cast<qint64>(length) * piece / pieces),
                                       start + 1, to);
        Block made;
        made.start = start;
        made.length = end - start;
        made.endsParagraph = piece == pieces && endsParagraph;
        made.height = estimate(made.length);
        into.push_back(std::move(made));
        start = end;
    }
}

// Where a piece of a long paragraph ends: after white space near the even cut, else at the cut itself, never
// inside a character or between a character and its marks.
int TextBlocks::seamNear(int position, int from, int to) const {
    // The range tests come first because the search may step outside the paragraph. In a run of
    // spaces only the place after the last one fits.
    const auto fits = [&](int seam) {
        return seam > from && seam < to && text_[seam - 1].isSpace() && !text_[seam].isSpace();
    };
    // Searches outwards one unit at a time, so the nearest fitting seam wins, and the earlier one
    // on a tie.
    for (int reach = 0; reach < seamReach; ++reach) {
        if (fits(position - reach)) {
            return position - reach;
        }
        if (fits(position + reach)) {
            return position + reach;
        }
    }
    // Stepping back ends at `from` at the latest, so the piece before the seam keeps at least one
    // unit.
    int seam = std::clamp(position, from, to - 1);
    while (seam > from && (text_[seam].isLowSurrogate() || text_[seam].isMark())) {
        --seam;
    }
    return seam;
}

qreal TextBlocks::estimate(int length) const {
    // 100 units of width 8 in a width of 300 give 2.67, so 3 lines. Without a width, or for an
    // empty block, one line is assumed.
    const qreal lines = width_ > 0 ? std::ceil(length * averageCharWidth_ / width_) : 1;
    return std::max<qreal>(lines, 1) * lineHeight_;
}

// The direction of the paragraph's first strong character, unless the whole text is written right to left.
Qt::LayoutDirection TextBlocks::direction(int index) const {
    if (rightToLeft_) {
        return Qt::RightToLeft;
    }
    // Goes back to the paragraph's first piece, so that a later piece does not pick a direction
    // from its own text.
    while (index > 0 && !block(index - 1).endsParagraph) {
        --index;
    }
    return QStringView(text_).sliced(block(index).start, block(index).length).isRightToLeft()
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}

// Needs an index of at least 1, as each start follows from the block before: start 10 and length 5
// give 15, or 16 when a line break lies between.
void TextBlocks::restartAt(int index) {
    for (; index < count(); ++index) {
        const Block& before = block(index - 1);
        blocks_[static_cast<size_t>(index)].start =
            before.start + before.length + (before.endsParagraph ? 1 : 0);
    }
}

// The height and the measured flag stay, so the total holds until layOut() corrects it by the
// difference.
void TextBlocks::invalidate(int index) {
    blocks_[static_cast<size_t>(index)].layout.reset();
}

} // namespace keystrel
