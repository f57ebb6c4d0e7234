// The mouse, the wheel, the focus and input methods of BlockTextEdit.
#include "BlockTextEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QStyleHints>
#include <QTextCharFormat>
#include <algorithm>

namespace keystrel {

// Mouse.
void BlockTextEdit::mousePressEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (event->button() == Qt::MiddleButton) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Where the platform keeps no selection clipboard, a middle press is left unaccepted, so
        // it can go on to an item below, and neither the focus nor the cursor changes.
        if (!clipboard->supportsSelection()) {
            event->ignore();
            return;
        }
        forceActiveFocus(Qt::MouseFocusReason);
        // Read before the cursor moves, so what is pasted doesn't depend on what the move does to
        // a selection of this item. The move drops the anchor, so the text goes in at the click
        // and doesn't replace the old selection.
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
    // Committing can come back through inputMethodEvent and change the text, so it has to happen
    // before the click is turned into a position; a position taken earlier could point to the
    // wrong place.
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
    // Keeps a flickable parent from taking over the drag as a scroll; mouseReleaseEvent gives this
    // up again.
    setKeepMouseGrab(true);
    // The third click arrives as an ordinary press, so it is recognised by its time and distance
    // from the last double click. The validity test comes first because the elapsed time of a
    // timer that isn't running means nothing.
    const bool isTripleClick =
        sinceDoubleClick_.isValid() &&
        sinceDoubleClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        (point - doubleClickPoint_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
    // A double click counts for one following press at most; later presses are plain clicks until
    // mouseDoubleClickEvent starts the timer again.
    sinceDoubleClick_.invalidate();
    if (isTripleClick) {
        const auto [start, end] = paragraphAround(position);
        startMouseSelection(start, end, SelectionUnit::paragraph);
    } else {
        // With Shift the anchor stays, so the click extends the selection. clickedUnit_ may keep
        // an old value here, since selectToPoint reads it for words and paragraphs only.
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
        // Starting a running timer would restart its interval, and a steadily moving mouse would
        // keep putting off the next scroll step.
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

// The grab can be lost without a release, so the selection ends here too. When both events come
// for one drag, the second finds isSelectingByMouse_ cleared and publishes nothing.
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
    // The cursor goes to the end and the anchor to the start of the unit.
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
    // The maximum keeps the clamp's bounds in order when the item is lower than its paddings:
    // height 10 with paddings of 8 gives 1, raised to 8.
    const qreal bottom = std::max(top, height() - padding_.bottom - 1);
    const int position = positionAt(point.x(), std::clamp(point.y(), top, bottom));
    if (selectionUnit_ == SelectionUnit::character) {
        moveCursor(position, true);
        return;
    }
    const auto [start, end] =
        selectionUnit_ == SelectionUnit::word ? wordAround(position) : paragraphAround(position);
    const auto [clickedStart, clickedEnd] = clickedUnit_;
    // The anchor changes sides so that the unit clicked first stays whole. With 10 to 15 clicked,
    // dragging back into a word at 3 to 6 puts the cursor at 3 and the anchor at 15; dragging on
    // into 20 to 24 puts them at 24 and 10.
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
    // Inside the view this is zero or negative, which stops the timer below.
    const qreal distance = y < 0 ? -y : y - height();
    if (!isSelectingByMouse_ || distance <= 0) {
        selectionScroll_.stop();
        return;
    }
    // In a view 400 high, 5 pixels out gives the minimum of 2, 60 gives 12, and 2000 would give
    // 400 but is held to 200.
    const qreal step = std::min(std::max<qreal>(2, distance / 5), viewHeight() / 2);
    const qreal before = contentY_;
    setContentY(contentY_ + (y < 0 ? -step : step));
    // The mouse may be still, but other text now lies at the view's edge, so the selection is
    // extended again.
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
    // Positions are given relative to this block, except for ImAbsolutePosition. With a block at
    // 1000 of length 200 and the cursor at 1050, the cursor position is 50, with 50 units before
    // it and 150 after.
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
        // The anchor may be in another block, so it is held to the edges of this one: in a block
        // from 1000 to 1200, an anchor at 900 reads as 0 and one at 1500 as 200.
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
    // Taken before anything changes, since the commit below already clears the composition.
    const bool wasComposing = inputMethodComposing();
    // An event may only delete, with a replacement length and no text to commit. The commit is
    // applied before the new preedit, which belongs at the cursor the commit leaves.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        blocks_.setPreedit(cursor_, {}, 0, {});
        int start = selectionStart();
        int end = selectionEnd();
        // A selection is itself what gets replaced. Without one, the range is relative to the
        // cursor: at 10, a start of -3 and a length of 3 replace 7 to 10, and zeros simply insert
        // at 10. The clamps keep it within the text.
        if (start == end) {
            start = std::clamp(cursor_ + event->replacementStart(), 0, length());
            end = std::clamp(start + event->replacementLength(), start, length());
        }
        replace(start, end, TextBlocks::withPlainLineBreaks(event->commitString()),
                TextEditHistory::Kind::typing);
    }
    const QString preedit = event->preeditString();
    // Without a cursor attribute the cursor stands at the end of the composed text.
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
    // Set after the loop, as a selection attribute may have moved the cursor. An empty preedit
    // ends the composition.
    blocks_.setPreedit(cursor_, preedit, preeditCursor, formats);
    // Tells of a composition's start or end, not of each change within it.
    if (wasComposing != inputMethodComposing()) {
        emit inputMethodComposingChanged();
    }
    followsCursor_ = true;
    changed();
    event->accept();
}

} // namespace keystrel
