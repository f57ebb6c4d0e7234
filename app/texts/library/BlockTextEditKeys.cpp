// The keys of BlockTextEdit: which it takes from the window's shortcuts, and what each edits or moves.
#include "BlockTextEdit.h"

#include <QKeyEvent>
#include <algorithm>
#include <iterator>

namespace keystrel {

namespace {

// Directions in text order: next is towards higher positions, whatever side of the screen that is.
// Whether the selection grows is kept apart, in MoveKey.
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

// handlesKey and moveByKey both read this table, so a key added here is both kept from the
// shortcuts and acted on. The StartOfBlock and EndOfBlock keys share the line moves, so they stop
// at the edge of a wrapped line, not of the paragraph.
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

// Each key here needs a branch in editByKey; without one it would be kept from the window's
// shortcuts and then do nothing.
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
    // AltGr can arrive as Control with Alt, so that pair still types, while Control alone or Meta
    // makes the key a command.
    const bool commands = (modifiers & Qt::MetaModifier) ||
                          ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier));
    const QString text = event->text();
    if (commands || text.isEmpty()) {
        return {};
    }
    for (const QChar character : text) {
        // One control character rejects the whole text. Surrogates are let through by name because
        // each half of a pair is tested alone, and a half does not count as printable; an emoji
        // would be lost otherwise.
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
    // The text is compared because such a key matches neither standard key above. Control and Meta
    // are excluded, since a Control combination can carry a line feed as its text.
    return !(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) &&
           (event->text() == QStringLiteral("\n") || event->text() == QStringLiteral("\r"));
}

// The Menu key and Shift+F10 ask for the context menu.
bool requestsContextMenu(const QKeyEvent* event) {
    // The keypad flag is dropped because the modifiers are compared exactly; Ctrl+Shift+F10, for
    // one, does not match.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

// Keys this editor answers are kept from the window's shortcuts; Control-Return and Escape are not.
bool BlockTextEdit::event(QEvent* event) {
    // Qt sends ShortcutOverride before it looks for a shortcut. Accepting it makes the key arrive
    // as an ordinary press in keyPressEvent instead of setting off, say, a window-wide undo.
    if (event->type() == QEvent::ShortcutOverride && handlesKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QQuickPaintedItem::event(event);
}

// Answers for the same keys that editByKey and moveByKey act on, without changing anything, so the
// two sides have to be changed together. Ctrl+Tab is not claimed, though keyPressEvent handles it,
// so a window shortcut on it comes first.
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
        // A cursor scrolled out of view still gives a point on the item: a bottom of -30 becomes
        // 0, and one beyond the height becomes the height.
        emit contextMenuRequested(
            {std::clamp<qreal>(cursor.left(), 0, width()), std::clamp<qreal>(cursor.bottom(), 0, height())},
            true);
        return;
    }
    // moveByKey runs only when editByKey took nothing. A plain Tab ends here as typed text, so the
    // focus code below is left with the Control combinations.
    if (editByKey(event) || moveByKey(event)) {
        event->accept();
        return;
    }
    // Tab types a tab here, so Ctrl+Tab and Ctrl+Shift+Tab leave the field, as in other text areas.
    const bool backwards = event->key() == Qt::Key_Backtab ||
                           (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        // The focus chain can lead back to this item when there is no other to go to. The key is
        // accepted even then, so it does not travel on to a parent.
        if (QQuickItem* next = nextItemInFocusChain(!backwards); next && next != this) {
            next->forceActiveFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        }
        event->accept();
        return;
    }
    event->ignore();
}

// Returns true when a key matched, even if there was nothing to change, such as an undo with no
// history. Commands are tested before typed text, which is the last resort.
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
        // Delete aims at the next cursor stop, so a letter goes together with its marks; Backspace
        // below aims only one code point back.
        deleteTowards(nextCharacter(cursor_));
    } else if (event->matches(QKeySequence::Backspace) ||
               (event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier))) {
        // The plain key test beside the standard key also takes Shift+Backspace. With Control held
        // it fails, which leaves Ctrl+Backspace to the word deletion below.
        deleteTowards(previousCodePoint(cursor_));
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        deleteTowards(previousWord(cursor_));
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        deleteTowards(nextWord(cursor_));
    } else if (startsLine(event)) {
        // This has to be its own branch, as typedText rejects line breaks. Return, Enter and
        // Linefeed all insert the same "\n", the one character paragraphAround looks for.
        insertTyped(QStringLiteral("\n"), TextEditHistory::Kind::other);
    } else if (const QString typed = typedText(event); !typed.isEmpty()) {
        insertTyped(typed);
    } else {
        return false;
    }
    return true;
}

// Finds the table row, turns it into a target position and leaves the move itself to moveCursor.
// The cursor does not change before that call, so each case measures from the old place.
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
        // Swaps the two moves of a pair and passes others through. The two calls work on separate
        // pairs, so the second cannot undo the first: in a right-to-left paragraph nextCharacter
        // becomes previousCharacter and stays so.
        const auto opposite = [](Move forward, Move back, Move given) {
            return given == forward ? back : given == back ? forward : given;
        };
        move = opposite(Move::nextCharacter, Move::previousCharacter, move);
        move = opposite(Move::nextWord, Move::previousWord, move);
    }
    const bool vertical = move == Move::nextLine || move == Move::previousLine || move == Move::nextPage ||
                          move == Move::previousPage;
    // A negative value means that no column is remembered. Up, Down and the page keys keep theirs;
    // after any other move lineAbove measures a new one.
    if (!vertical) {
        wantedX_ = -1;
    }
    // A view 300 high with lines of 20 gives 15 lines. The inner limit prevents a division by
    // zero, the outer one makes a page at least one line.
    const int pageLines =
        std::max(1, static_cast<int>(viewHeight() / std::max<qreal>(1, lineAt(cursor_).height())));
    int target = cursor_;
    switch (move) {
    case Move::nextCharacter:
        // Without Shift a selection collapses to its edge instead of moving on: with 3 to 7
        // selected, this goes to 7 and previousCharacter to 3.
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
        // The view is scrolled by its own height as the cursor moves by as many lines, so that the
        // cursor keeps roughly its place on the screen.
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
    // The column is held across moveCursor, so a run of Down keys through a short line returns to
    // the original column in the next long one.
    const qreal keptX = wantedX_;
    moveCursor(target, found->selects);
    wantedX_ = keptX;
    if (found->selects) {
        publishSelection();
    }
    return true;
}

} // namespace keystrel
