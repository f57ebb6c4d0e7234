// Where the caret of BlockTextEdit goes: to the next or previous character, word, line edge or line.
#include "BlockTextEdit.h"

#include <QTextLine>
#include <algorithm>
#include <utility>

namespace keystrel {

namespace {

// Looks at one UTF-16 unit, so surrogate halves count as separators and word moves pass over an
// emoji. An apostrophe separates too: "don't" is "don" and "t".
bool isWordCharacter(QChar character) {
    return character.isLetterOrNumber() || character.isMark() || character == u'_';
}

} // namespace

// The direction is read from the block's layout, so layOut has to come first, as with the other
// layout reads here.
bool BlockTextEdit::isRightToLeftAt(int position) const {
    const int index = blocks_.blockAt(position);
    blocks_.layOut(index);
    return blocks_.layout(index)->textOption().textDirection() == Qt::RightToLeft;
}

// The next and previous places a cursor can stand, a whole character (with its marks) apart.
int BlockTextEdit::nextCharacter(int position) const {
    const int index = blocks_.blockAt(position);
    const auto& block = blocks_.block(index);
    const int relative = position - block.start;
    if (relative < block.length) {
        blocks_.layOut(index);
        return block.start + blocks_.layout(index)->nextCursorPosition(relative);
    }
    // At the end of a block that ends its paragraph, the step crosses the line break, which is one
    // position. Otherwise the position is returned unchanged.
    return block.endsParagraph ? position + 1 : position;
}

int BlockTextEdit::previousCharacter(int position) const {
    const int index = blocks_.blockAt(position);
    const auto& block = blocks_.block(index);
    const int relative = position - block.start;
    if (relative > 0) {
        blocks_.layOut(index);
        return block.start + blocks_.layout(index)->previousCursorPosition(relative);
    }
    if (index == 0) {
        return position;
    }
    const auto& before = blocks_.block(index - 1);
    // At a block's start there are two cases: behind a paragraph's end lies only the line break,
    // one position back; a block that continues the same paragraph leaves the previous character
    // to the layout before it.
    if (before.endsParagraph) {
        return position - 1;
    }
    blocks_.layOut(index - 1);
    return before.start + blocks_.layout(index - 1)->previousCursorPosition(before.length);
}

// Backspace takes one code point, so that a mark typed last can be taken back alone.
int BlockTextEdit::previousCodePoint(int position) const {
    if (position <= 0) {
        return 0;
    }
    const QString& all = text();
    // A surrogate pair goes as a whole: in "a" followed by an emoji, position 3 leads to 1, not
    // into the middle of the pair.
    if (position >= 2 && all[position - 1].isLowSurrogate() && all[position - 2].isHighSurrogate()) {
        return position - 2;
    }
    return position - 1;
}

// Skips the rest of the word, then the separators, to stand at the next word's start: in "one
// two", 0 leads to 4, and 4 to the end, 7.
int BlockTextEdit::nextWord(int position) const {
    const QString& all = text();
    while (position < length() && isWordCharacter(all[position])) {
        ++position;
    }
    while (position < length() && !isWordCharacter(all[position])) {
        ++position;
    }
    return position;
}

// Runs in the opposite order, separators first: in "one two", 7 leads to 4, and 4 to 0.
int BlockTextEdit::previousWord(int position) const {
    const QString& all = text();
    while (position > 0 && !isWordCharacter(all[position - 1])) {
        --position;
    }
    while (position > 0 && isWordCharacter(all[position - 1])) {
        --position;
    }
    return position;
}

std::pair<int, int> BlockTextEdit::paragraphAround(int position) const {
    const QString& all = text();
    // Position 0 is split off because lastIndexOf takes -1 as the last character. A break not
    // found gives -1, and so a start of 0. In "ab\ncd", position 4 gives 3 to 5.
    const int start = position == 0 ? 0 : static_cast<int>(all.lastIndexOf(u'\n', position - 1)) + 1;
    const auto end = all.indexOf(u'\n', position);
    return {start, end < 0 ? length() : static_cast<int>(end)};
}

std::pair<int, int> BlockTextEdit::wordAround(int position) const {
    const QString& all = text();
    int start = position;
    int end = position;
    while (start > 0 && isWordCharacter(all[start - 1])) {
        --start;
    }
    while (end < length() && isWordCharacter(all[end])) {
        ++end;
    }
    // With no word on either side, one whole character is taken, so the range is empty only before
    // a line break or at the text's end.
    if (start == end && end < length() && all[end] != u'\n') {
        end = nextCharacter(end);
    }
    return {start, end};
}

// The start or the end of the cursor's line; a wrapped line ends before the space at which it wraps.
int BlockTextEdit::lineEdge(int position, bool end) const {
    const int index = blocks_.blockAt(position);
    const QTextLine line = lineAt(position);
    const int start = blocks_.block(index).start + line.textStart();
    if (!end) {
        return start;
    }
    const int lineEnd = start + line.textLength();
    const auto& block = blocks_.block(index);
    const bool wraps =
        lineEnd < block.start + block.length || (!block.endsParagraph && index + 1 < blocks_.count());
    // If "hello world" wraps after "hello ", the line ends at 6, where the next line begins;
    // stepping back over the space gives 5.
    return wraps && lineEnd > start && text()[lineEnd - 1].isSpace() ? lineEnd - 1 : lineEnd;
}

// The position `lines` lines above (below, when negative) in the column where the vertical move started.
int BlockTextEdit::lineAbove(int position, int lines) {
    int index = blocks_.blockAt(position);
    const QTextLine line = lineAt(position);
    if (wantedX_ < 0) {
        wantedX_ = line.cursorToX(position - blocks_.block(index).start);
    }
    int number = line.lineNumber() - lines;
    while (number < 0) {
        if (index == 0) {
            return 0;
        }
        --index;
        blocks_.layOut(index);
        number += blocks_.layout(index)->lineCount();
    }
    for (blocks_.layOut(index); number >= blocks_.layout(index)->lineCount(); blocks_.layOut(index)) {
        if (index + 1 == blocks_.count()) {
            return length();
        }
        number -= blocks_.layout(index)->lineCount();
        ++index;
    }
    const auto& block = blocks_.block(index);
    // The column is turned into an offset within the block, and the limit keeps a faraway column
    // from leaving it.
    return block.start +
           std::clamp(blocks_.layout(index)->lineAt(number).xToCursor(wantedX_), 0, block.length);
}

} // namespace keystrel
