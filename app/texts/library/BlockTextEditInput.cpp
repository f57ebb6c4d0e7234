// The keyboard, the mouse and input methods of BlockTextEdit.
#include "BlockTextEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTextCharFormat>

namespace keystrel {

namespace {

bool isWordCharacter(QChar character) {
    return character.isLetterOrNumber() || character.isMark() || character == u'_';
}

enum class Move {
    nextCharacter,
    previousCharacter,
    nextWord,
    previousWord,
    nextLine,
    previousLine,
    nextPage,
    previousPage,
    lineStart,
    lineEnd,
    documentStart,
    documentEnd
};

struct MoveKey {
    QKeySequence::StandardKey key;
    Move move;
    bool selects;
};

constexpr MoveKey moveKeys[] = {
    {QKeySequence::MoveToNextChar, Move::nextCharacter, false},
    {QKeySequence::MoveToPreviousChar, Move::previousCharacter, false},
    {QKeySequence::MoveToNextWord, Move::nextWord, false},
    {QKeySequence::MoveToPreviousWord, Move::previousWord, false},
    {QKeySequence::MoveToNextLine, Move::nextLine, false},
    {QKeySequence::MoveToPreviousLine, Move::previousLine, false},
    {QKeySequence::MoveToNextPage, Move::nextPage, false},
    {QKeySequence::MoveToPreviousPage, Move::previousPage, false},
    {QKeySequence::MoveToStartOfLine, Move::lineStart, false},
    {QKeySequence::MoveToEndOfLine, Move::lineEnd, false},
    {QKeySequence::MoveToStartOfBlock, Move::lineStart, false},
    {QKeySequence::MoveToEndOfBlock, Move::lineEnd, false},
    {QKeySequence::MoveToStartOfDocument, Move::documentStart, false},
    {QKeySequence::MoveToEndOfDocument, Move::documentEnd, false},
    {QKeySequence::SelectNextChar, Move::nextCharacter, true},
    {QKeySequence::SelectPreviousChar, Move::previousCharacter, true},
    {QKeySequence::SelectNextWord, Move::nextWord, true},
    {QKeySequence::SelectPreviousWord, Move::previousWord, true},
    {QKeySequence::SelectNextLine, Move::nextLine, true},
    {QKeySequence::SelectPreviousLine, Move::previousLine, true},
    {QKeySequence::SelectNextPage, Move::nextPage, true},
    {QKeySequence::SelectPreviousPage, Move::previousPage, true},
    {QKeySequence::SelectStartOfLine, Move::lineStart, true},
    {QKeySequence::SelectEndOfLine, Move::lineEnd, true},
    {QKeySequence::SelectStartOfBlock, Move::lineStart, true},
    {QKeySequence::SelectEndOfBlock, Move::lineEnd, true},
    {QKeySequence::SelectStartOfDocument, Move::documentStart, true},
    {QKeySequence::SelectEndOfDocument, Move::documentEnd, true},
};

constexpr QKeySequence::StandardKey editKeys[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Copy,
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
};

// Text that a key types: printable characters or a tab, with no Control or Meta held (AltGr may be).
QString typedText(const QKeyEvent* event) {
    const auto modifiers = event->modifiers();
    const bool commands = (modifiers & Qt::MetaModifier) ||
                          ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier));
    const QString text = event->text();
    if (commands || text.isEmpty()) {
        return {};
    }
    for (const QChar character : text) {
        if (!character.isPrint() && character != u'\t' && !character.isSurrogate()) {
            return {};
        }
    }
    return text;
}

// Return, Enter, and a key that types a line break without being either: X's Linefeed key, which is also
// what xdotool and other X clients send for a typed newline.
bool startsLine(const QKeyEvent* event) {
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator)) {
        return true;
    }
    const auto modifiers = event->modifiers();
    return !(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) &&
           (event->text() == QStringLiteral("\n") || event->text() == QStringLiteral("\r"));
}

// The Menu key and Shift+F10 ask for the context menu.
bool requestsContextMenu(const QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

// Keys this editor answers are kept from the window's shortcuts; Control-Return and Escape are not.
bool BlockTextEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && handlesKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QQuickPaintedItem::event(event);
}

bool BlockTextEdit::handlesKey(const QKeyEvent* event) const {
    if (requestsContextMenu(event)) {
        return true;
    }
    for (const auto key : editKeys) {
        if (event->matches(key)) {
            return true;
        }
    }
    for (const auto& moveKey : moveKeys) {
        if (event->matches(moveKey.key)) {
            return true;
        }
    }
    return startsLine(event) || !typedText(event).isEmpty();
}

void BlockTextEdit::keyPressEvent(QKeyEvent* event) {
    if (requestsContextMenu(event)) {
        // Below the cursor, kept inside the item.
        const QRectF cursor = cursorRectangle(cursor_);
        event->accept();
        emit contextMenuRequested(
            {std::clamp<qreal>(cursor.left(), 0, width()), std::clamp<qreal>(cursor.bottom(), 0, height())},
            true);
        return;
    }
    if (editByKey(event) || moveByKey(event)) {
        event->accept();
        return;
    }
    // Tab types a tab here, so Ctrl+Tab and Ctrl+Shift+Tab leave the field, as in other text areas.
    const bool backwards = event->key() == Qt::Key_Backtab ||
                           (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        if (QQuickItem* next = nextItemInFocusChain(!backwards); next && next != this) {
            next->forceActiveFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        }
        event->accept();
        return;
    }
    event->ignore();
}

bool BlockTextEdit::editByKey(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Delete)) {
        deleteTowards(nextCharacter(cursor_));
    } else if (event->matches(QKeySequence::Backspace) ||
               (event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier))) {
        deleteTowards(previousCodePoint(cursor_));
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        deleteTowards(previousWord(cursor_));
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        deleteTowards(nextWord(cursor_));
    } else if (startsLine(event)) {
        insertTyped(QStringLiteral("\n"), TextEditHistory::Kind::other);
    } else if (const QString typed = typedText(event); !typed.isEmpty()) {
        insertTyped(typed);
    } else {
        return false;
    }
    return true;
}

bool BlockTextEdit::moveByKey(const QKeyEvent* event) {
    const auto found = std::find_if(std::begin(moveKeys), std::end(moveKeys),
                                    [event](const MoveKey& moveKey) { return event->matches(moveKey.key); });
    if (found == std::end(moveKeys)) {
        return false;
    }
    const bool hasSelection = cursor_ != anchor_;
    // Left and Right follow the paragraph's direction: Right moves back in a right-to-left paragraph.
    const bool flips = isRightToLeftAt(cursor_);
    Move move = found->move;
    if (flips) {
        const auto opposite = [](Move forward, Move back, Move given) {
            return given == forward ? back : given == back ? forward : given;
        };
        move = opposite(Move::nextCharacter, Move::previousCharacter, move);
        move = opposite(Move::nextWord, Move::previousWord, move);
    }
    const bool vertical = move == Move::nextLine || move == Move::previousLine || move == Move::nextPage ||
                          move == Move::previousPage;
    if (!vertical) {
        wantedX_ = -1;
    }
    const int pageLines =
        std::max(1, static_cast<int>(viewHeight() / std::max<qreal>(1, lineAt(cursor_).height())));
    int target = cursor_;
    switch (move) {
    case Move::nextCharacter:
        target = hasSelection && !found->selects ? selectionEnd() : nextCharacter(cursor_);
        break;
    case Move::previousCharacter:
        target = hasSelection && !found->selects ? selectionStart() : previousCharacter(cursor_);
        break;
    case Move::nextWord:
        target = nextWord(cursor_);
        break;
    case Move::previousWord:
        target = previousWord(cursor_);
        break;
    case Move::nextLine:
        target = lineAbove(cursor_, -1);
        break;
    case Move::previousLine:
        target = lineAbove(cursor_, 1);
        break;
    case Move::nextPage:
        target = lineAbove(cursor_, -pageLines);
        setContentY(contentY_ + viewHeight());
        break;
    case Move::previousPage:
        target = lineAbove(cursor_, pageLines);
        setContentY(contentY_ - viewHeight());
        break;
    case Move::lineStart:
        target = lineEdge(cursor_, false);
        break;
    case Move::lineEnd:
        target = lineEdge(cursor_, true);
        break;
    case Move::documentStart:
        target = 0;
        break;
    case Move::documentEnd:
        target = length();
        break;
    }
    const qreal keptX = wantedX_;
    moveCursor(target, found->selects);
    wantedX_ = keptX;
    if (found->selects) {
        publishSelection();
    }
    return true;
}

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
    if (position >= 2 && all[position - 1].isLowSurrogate() && all[position - 2].isHighSurrogate()) {
        return position - 2;
    }
    return position - 1;
}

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
    return block.start +
           std::clamp(blocks_.layout(index)->lineAt(number).xToCursor(wantedX_), 0, block.length);
}

// Mouse.

void BlockTextEdit::mousePressEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (event->button() == Qt::MiddleButton) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection()) {
            event->ignore();
            return;
        }
        forceActiveFocus(Qt::MouseFocusReason);
        const QString selected = clipboard->text(QClipboard::Selection);
        moveCursor(positionAt(point.x(), point.y()), false);
        if (!selected.isEmpty()) {
            insert(cursor_, selected);
        }
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    forceActiveFocus(Qt::MouseFocusReason);
    if (inputMethodComposing()) {
        QGuiApplication::inputMethod()->commit();
    }
    wantedX_ = -1;
    const int position = positionAt(point.x(), point.y());
    if (event->button() == Qt::RightButton) {
        // The menu acts on the selection under the click; a click beside it moves the cursor first.
        if (cursor_ == anchor_ || position < selectionStart() || position > selectionEnd()) {
            moveCursor(position, false);
        }
        event->accept();
        emit contextMenuRequested(point, false);
        return;
    }
    setKeepMouseGrab(true);
    const bool isTripleClick =
        sinceDoubleClick_.isValid() &&
        sinceDoubleClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        (point - doubleClickPoint_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
    sinceDoubleClick_.invalidate();
    if (isTripleClick) {
        const auto [start, end] = paragraphAround(position);
        startMouseSelection(start, end, SelectionUnit::paragraph);
    } else {
        moveCursor(position, event->modifiers() & Qt::ShiftModifier);
        selectionUnit_ = SelectionUnit::character;
        isSelectingByMouse_ = true;
    }
    mousePoint_ = point;
    event->accept();
}

void BlockTextEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!isSelectingByMouse_) {
        event->ignore();
        return;
    }
    mousePoint_ = event->position();
    selectToPoint(mousePoint_);
    if (mousePoint_.y() < 0 || mousePoint_.y() > height()) {
        if (!selectionScroll_.isActive()) {
            selectionScroll_.start();
        }
    } else {
        selectionScroll_.stop();
    }
    event->accept();
}

void BlockTextEdit::mouseReleaseEvent(QMouseEvent* event) {
    setKeepMouseGrab(false);
    stopMouseSelection();
    event->accept();
}

void BlockTextEdit::mouseUngrabEvent() {
    stopMouseSelection();
}

void BlockTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPointF point = event->position();
    const auto [start, end] = wordAround(positionAt(point.x(), point.y()));
    startMouseSelection(start, end, SelectionUnit::word);
    sinceDoubleClick_.start();
    doubleClickPoint_ = point;
    mousePoint_ = point;
    event->accept();
}

void BlockTextEdit::startMouseSelection(int start, int end, SelectionUnit unit) {
    history_.close();
    setCursorAndAnchor(end, start);
    publishSelection();
    clickedUnit_ = {start, end};
    selectionUnit_ = unit;
    isSelectingByMouse_ = true;
    update();
}

// Extends the mouse selection to a point: by characters, or by whole words or paragraphs, keeping the one
// clicked first. Above or below the view it reaches the view's first or last line, and the view scrolls on.
void BlockTextEdit::selectToPoint(QPointF point) {
    const qreal top = padding_.top;
    const qreal bottom = std::max(top, height() - padding_.bottom - 1);
    const int position = positionAt(point.x(), std::clamp(point.y(), top, bottom));
    if (selectionUnit_ == SelectionUnit::character) {
        moveCursor(position, true);
        return;
    }
    const auto [start, end] =
        selectionUnit_ == SelectionUnit::word ? wordAround(position) : paragraphAround(position);
    const auto [clickedStart, clickedEnd] = clickedUnit_;
    if (position < clickedStart) {
        moveSelection(start, clickedEnd);
    } else {
        moveSelection(std::max(end, clickedEnd), clickedStart);
    }
}

void BlockTextEdit::stopMouseSelection() {
    selectionScroll_.stop();
    if (isSelectingByMouse_) {
        isSelectingByMouse_ = false;
        publishSelection();
    }
}

// While the button is held above or below the view: the farther out, the larger the step (a fifth of the
// distance every 30 ms, at most half the view).
void BlockTextEdit::scrollWhileSelecting() {
    const qreal y = mousePoint_.y();
    const qreal distance = y < 0 ? -y : y - height();
    if (!isSelectingByMouse_ || distance <= 0) {
        selectionScroll_.stop();
        return;
    }
    const qreal step = std::min(std::max<qreal>(2, distance / 5), viewHeight() / 2);
    const qreal before = contentY_;
    setContentY(contentY_ + (y < 0 ? -step : step));
    selectToPoint(mousePoint_);
    // At the top or the end of the text there is nothing more to scroll; a move of the mouse starts again.
    if (contentY_ == before) {
        selectionScroll_.stop();
    }
}

void BlockTextEdit::wheelEvent(QWheelEvent* event) {
    const qreal lineHeight = lineAt(cursor_).height();
    const qreal step = !event->pixelDelta().isNull() ? event->pixelDelta().y()
                                                     : event->angleDelta().y() / 120.0 * 3 * lineHeight;
    const qreal before = contentY_;
    setContentY(contentY_ - step);
    // At either end the sheet around may scroll instead.
    event->setAccepted(contentY_ != before);
}

void BlockTextEdit::focusInEvent(QFocusEvent* event) {
    QQuickPaintedItem::focusInEvent(event);
    restartBlink();
}

void BlockTextEdit::focusOutEvent(QFocusEvent* event) {
    QQuickPaintedItem::focusOutEvent(event);
    if (inputMethodComposing()) {
        QGuiApplication::inputMethod()->commit();
    }
    blink_.stop();
    history_.close();
    // The selection goes with the focus to another item, as in Qt's text areas; it stays while a menu or
    // another window has the focus.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        deselect();
    }
    update();
}

// Input methods.

QVariant BlockTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int index = blocks_.blockAt(cursor_);
    const auto& block = blocks_.block(index);
    // Input methods see the cursor's block, never the whole of a long text.
    const auto surrounding = [&] { return text().mid(block.start, block.length); };
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImReadOnly:
        return false;
    case Qt::ImFont:
        return font_;
    case Qt::ImCursorRectangle:
        return cursorRectangle(cursor_);
    case Qt::ImAnchorRectangle:
        return cursorRectangle(anchor_);
    case Qt::ImInputItemClipRectangle:
        return boundingRect();
    case Qt::ImCursorPosition:
        return cursor_ - block.start;
    case Qt::ImAnchorPosition:
        return std::clamp(anchor_ - block.start, 0, block.length);
    case Qt::ImAbsolutePosition:
        return cursor_;
    case Qt::ImSurroundingText:
        return surrounding();
    case Qt::ImTextBeforeCursor:
        return text().mid(block.start, cursor_ - block.start);
    case Qt::ImTextAfterCursor:
        return text().mid(cursor_, block.start + block.length - cursor_);
    case Qt::ImCurrentSelection:
        return selectedText();
    default:
        return QQuickPaintedItem::inputMethodQuery(query);
    }
}

void BlockTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const bool wasComposing = inputMethodComposing();
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        blocks_.setPreedit(cursor_, {}, 0, {});
        int start = selectionStart();
        int end = selectionEnd();
        if (start == end) {
            start = std::clamp(cursor_ + event->replacementStart(), 0, length());
            end = std::clamp(start + event->replacementLength(), start, length());
        }
        replace(start, end, TextBlocks::withPlainLineBreaks(event->commitString()),
                TextEditHistory::Kind::typing);
    }
    const QString preedit = event->preeditString();
    int preeditCursor = static_cast<int>(preedit.size());
    QList<QTextLayout::FormatRange> formats;
    for (const auto& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor = attribute.start;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) {
                formats.append({attribute.start, attribute.length, format});
            }
        } else if (attribute.type == QInputMethodEvent::Selection && preedit.isEmpty()) {
            const int blockStart = blocks_.block(blocks_.blockAt(cursor_)).start;
            setCursorAndAnchor(blockStart + attribute.start + attribute.length, blockStart + attribute.start);
        }
    }
    blocks_.setPreedit(cursor_, preedit, preeditCursor, formats);
    if (wasComposing != inputMethodComposing()) {
        emit inputMethodComposingChanged();
    }
    followsCursor_ = true;
    changed();
    event->accept();
}

} // namespace keystrel
