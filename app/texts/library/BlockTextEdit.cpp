/*
 * Shows and edits a plain text as a row of blocks with a layout each, so that only the blocks near
 * the view need to keep theirs. Edits, undo and redo meet in apply, which changes blocks_, moves
 * the cursor and asks for a new layout; new edits are recorded in history_ just before. Blocks not
 * laid out yet have estimated heights: updatePolish settles those in view before a frame, and
 * measureSome the others in idle slices. Positions count QString units, and the selection lies
 * between anchor_ and cursor_, whichever comes first.
 */
#include "BlockTextEdit.h"

#include <QAccessible>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>
#include <algorithm>
#include <tuple>

namespace keystrel {

namespace {

// How long one idle slice may measure blocks before it lets events in.
constexpr qint64 measuringSliceMs = 4;
// How often a mouse selection held above or below the view scrolls it.
constexpr int selectionScrollMs = 30;

// Where a position lands when `removed` units at `at` are replaced by `inserted` units.
int shifted(int position, int at, int removed, int inserted) {
    // With 3 units at 4 replaced by 5, position 10 becomes 12, and 5, inside the removed part,
    // becomes 4. In a pure insertion a position exactly at the place moves behind the new text.
    if (position >= at + removed) {
        return position - removed + inserted;
    }
    return position > at ? at : position;
}

} // namespace

BlockTextEdit::BlockTextEdit(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setFlag(ItemAcceptsInputMethod);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::MiddleButton | Qt::RightButton);
    setActiveFocusOnTab(true);
    setCursor(QCursor(Qt::IBeamCursor));
    setImplicitWidth(200);
    // The flash time covers one full cycle, shown and hidden, so each half gets one interval. A
    // time of 0 means no blinking, which restartBlink checks.
    blink_.setInterval(QGuiApplication::styleHints()->cursorFlashTime() / 2);
    connect(&blink_, &QTimer::timeout, this, [this] {
        cursorShown_ = !cursorShown_;
        update();
    });
    // A single shot of 0 ms fires once the event loop has dealt with what is waiting; measureSome
    // starts it again while blocks remain.
    measuring_.setSingleShot(true);
    measuring_.setInterval(0);
    connect(&measuring_, &QTimer::timeout, this, &BlockTextEdit::measureSome);
    selectionScroll_.setInterval(selectionScrollMs);
    connect(&selectionScroll_, &QTimer::timeout, this, &BlockTextEdit::scrollWhileSelecting);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &BlockTextEdit::canPasteChanged);
    reformat();
}

// Properties.

void BlockTextEdit::setText(const QString& text) {
    // Compared after the line breaks are made plain, so setting the same text with other line
    // breaks keeps the cursor and the history.
    const QString plain = TextBlocks::withPlainLineBreaks(text);
    if (plain == blocks_.text()) {
        return;
    }
    blocks_.setText(plain);
    // The recorded changes hold positions in the old text and would not fit the new one.
    history_.clear();
    cursor_ = 0;
    anchor_ = 0;
    contentY_ = 0;
    // The cursor, the anchor and the scroll position are all reset before the first signal, so a
    // handler does not meet an old position in the new text.
    emit textChanged();
    emit cursorPositionChanged();
    emit selectionChanged();
    emit historyChanged();
    emit contentYChanged();
    changed();
}

void BlockTextEdit::setCursorPosition(int position) {
    setCursorAndAnchor(position, position);
    followsCursor_ = true;
    polish();
}

QString BlockTextEdit::selectedText() const {
    return text().mid(selectionStart(), selectionEnd() - selectionStart());
}

void BlockTextEdit::setFont(const QFont& font) {
    if (font == font_) {
        return;
    }
    font_ = font;
    reformat();
    emit formatChanged();
}

void BlockTextEdit::setColor(const QColor& color) {
    if (color != color_) {
        // Colours are used only in paint, so a repaint is enough and the layouts stay.
        color_ = color;
        update();
        emit formatChanged();
    }
}

void BlockTextEdit::setSelectionColor(const QColor& color) {
    if (color != selectionColor_) {
        selectionColor_ = color;
        update();
        emit formatChanged();
    }
}

void BlockTextEdit::setSelectedTextColor(const QColor& color) {
    if (color != selectedTextColor_) {
        selectedTextColor_ = color;
        update();
        emit formatChanged();
    }
}

void BlockTextEdit::setRightToLeft(bool rightToLeft) {
    if (rightToLeft != rightToLeft_) {
        rightToLeft_ = rightToLeft;
        reformat();
        emit formatChanged();
    }
}

void BlockTextEdit::setLeftPadding(qreal padding) {
    if (padding != padding_.left) {
        // The side paddings narrow the lines, so the text has to wrap anew; the top and bottom
        // ones change only the content height and go straight to changed.
        padding_.left = padding;
        reformat();
        emit formatChanged();
    }
}

void BlockTextEdit::setRightPadding(qreal padding) {
    if (padding != padding_.right) {
        padding_.right = padding;
        reformat();
        emit formatChanged();
    }
}

void BlockTextEdit::setTopPadding(qreal padding) {
    if (padding != padding_.top) {
        padding_.top = padding;
        changed();
        emit formatChanged();
    }
}

void BlockTextEdit::setBottomPadding(qreal padding) {
    if (padding != padding_.bottom) {
        padding_.bottom = padding;
        changed();
        emit formatChanged();
    }
}

void BlockTextEdit::setContentY(qreal y) {
    // A content of 1000 in a view of 300 scrolls from 0 to 700; one shorter than the view stays at
    // 0. The content height may still hold estimates, which updatePolish corrects.
    y = std::clamp<qreal>(y, 0, std::max<qreal>(0, contentHeight() - height()));
    if (y == contentY_) {
        return;
    }
    contentY_ = y;
    emit contentYChanged();
    // Blocks that scroll into view may have no layout yet.
    polish();
    update();
    if (hasActiveFocus()) {
        // The cursor moved on the screen though not in the text, and the input method places its
        // windows by it.
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImAnchorRectangle);
    }
}

qreal BlockTextEdit::contentHeight() const noexcept {
    return padding_.top + blocks_.height() + padding_.bottom;
}

// Editing.

void BlockTextEdit::insert(int position, const QString& text) {
    const QString inserted = TextBlocks::withPlainLineBreaks(text);
    position = std::clamp(position, 0, length());
    if (inserted.isEmpty()) {
        return;
    }
    const int size = static_cast<int>(inserted.size());
    history_.record({position, {}, inserted, cursor_, anchor_}, TextEditHistory::Kind::other);
    // Unlike replace, this leaves the user's selection on the same text: after 3 units inserted at
    // 4, a cursor at 10 moves to 13 and one at 2 stays.
    apply(position, 0, inserted, shifted(cursor_, position, 0, size), shifted(anchor_, position, 0, size));
    emit historyChanged();
}

void BlockTextEdit::remove(int start, int end) {
    replace(start, end, {}, TextEditHistory::Kind::other);
}

void BlockTextEdit::replace(int start, int end, const QString& inserted, TextEditHistory::Kind kind) {
    start = std::clamp(start, 0, length());
    end = std::clamp(end, 0, length());
    // The ends may come in either order.
    if (end < start) {
        std::swap(start, end);
    }
    if (start == end && inserted.isEmpty()) {
        return;
    }
    // Recorded before apply, while the removed text and the old cursor and anchor can still be
    // read.
    history_.record({start, text().mid(start, end - start), inserted, cursor_, anchor_}, kind);
    const int after = start + static_cast<int>(inserted.size());
    apply(start, end - start, inserted, after, after);
    emit historyChanged();
}

void BlockTextEdit::apply(int position, int removed, const QString& inserted, int cursor, int anchor) {
    // A removal is told before the blocks change, since the event needs the old text; an insertion
    // is told after, when the new text is in place.
    if (QAccessible::isActive() && removed > 0) {
        QAccessibleTextRemoveEvent event(this, position, text().mid(position, removed));
        QAccessible::updateAccessibility(&event);
    }
    blocks_.replace(position, removed, inserted);
    if (QAccessible::isActive() && !inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(this, position, inserted);
        QAccessible::updateAccessibility(&event);
    }
    wantedX_ = -1;
    // Asks the next updatePolish to scroll the cursor into view.
    followsCursor_ = true;
    emit textChanged();
    // Clamps to the new length, so it has to follow the replacement in blocks_.
    setCursorAndAnchor(cursor, anchor);
    changed();
}

void BlockTextEdit::insertTyped(const QString& text, TextEditHistory::Kind kind) {
    // Without a selection both ends are equal and the text is simply inserted at the cursor.
    replace(selectionStart(), selectionEnd(), text, kind);
}

void BlockTextEdit::deleteTowards(int position) {
    // A selection is deleted instead, and the given position is then ignored.
    if (cursor_ != anchor_) {
        replace(selectionStart(), selectionEnd(), {}, TextEditHistory::Kind::other);
        return;
    }
    // The position may lie on either side: with the cursor at 8, position 5 deletes 5 to 8 and
    // position 9 deletes 8 to 9.
    replace(std::min(position, cursor_), std::max(position, cursor_), {}, TextEditHistory::Kind::deleting);
}

void BlockTextEdit::moveCursor(int position, bool keepAnchor) {
    // A kept anchor is the fixed end from which the selection grows or shrinks; otherwise both
    // ends meet and nothing is selected.
    moveSelection(position, keepAnchor ? anchor_ : position);
}

void BlockTextEdit::moveSelection(int cursor, int anchor) {
    history_.close();
    setCursorAndAnchor(cursor, anchor);
    followsCursor_ = true;
    polish();
}

void BlockTextEdit::setCursorAndAnchor(int cursor, int anchor) {
    cursor = std::clamp(cursor, 0, length());
    anchor = std::clamp(anchor, 0, length());
    // Compared without regard to order, and before the fields are overwritten. Cursor 3 and anchor
    // 7 turned into 7 and 3 move the cursor but select the same text, so only the cursor's signal
    // is sent.
    const bool selectionMoves = std::minmax(cursor, anchor) != std::minmax(cursor_, anchor_);
    const bool cursorMoves = cursor != cursor_;
    cursor_ = cursor;
    anchor_ = anchor;
    if (cursorMoves) {
        emit cursorPositionChanged();
        if (QAccessible::isActive()) {
            QAccessibleTextCursorEvent event(this, cursor_);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (selectionMoves) {
        emit selectionChanged();
    }
    restartBlink();
    if (hasActiveFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    }
}

// The X11 selection holds what was last selected, for the middle button to paste.
void BlockTextEdit::publishSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // An empty selection leaves the former one on the clipboard, and platforms without this second
    // clipboard are skipped.
    if (cursor_ != anchor_ && clipboard->supportsSelection()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

void BlockTextEdit::select(int start, int end) {
    history_.close();
    // The cursor goes to the end and the anchor to the start. followsCursor_ is not set, so
    // selecting everything does not scroll to the end of the text.
    setCursorAndAnchor(end, start);
    update();
}

void BlockTextEdit::selectAll() {
    select(0, length());
    publishSelection();
}

void BlockTextEdit::deselect() {
    select(cursor_, cursor_);
}

void BlockTextEdit::cut() {
    if (cursor_ != anchor_) {
        copy();
        replace(selectionStart(), selectionEnd(), {}, TextEditHistory::Kind::other);
    }
}

void BlockTextEdit::copy() {
    if (cursor_ != anchor_) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

bool BlockTextEdit::canPaste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

void BlockTextEdit::paste() {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (!pasted.isEmpty()) {
        insertTyped(TextBlocks::withPlainLineBreaks(pasted), TextEditHistory::Kind::other);
    }
}

void BlockTextEdit::undo() {
    if (!history_.canUndo()) {
        return;
    }
    const TextChange change = history_.undo();
    // The roles are turned round: if "bc" in "abcd" was replaced by "X", undo takes 1 unit at 1
    // and puts "bc" back, then restores the old cursor and anchor. Nothing is recorded here, since
    // history_ already holds the change.
    apply(change.position, static_cast<int>(change.inserted.size()), change.removed, change.cursorBefore,
          change.anchorBefore);
    emit historyChanged();
}

void BlockTextEdit::redo() {
    if (!history_.canRedo()) {
        return;
    }
    const TextChange change = history_.redo();
    const int after = change.position + static_cast<int>(change.inserted.size());
    apply(change.position, static_cast<int>(change.removed.size()), change.inserted, after, after);
    emit historyChanged();
}

// Layout and view.

qreal BlockTextEdit::textWidth() const {
    // At least 1, so that an item without a size yet, or narrower than its paddings, still gives a
    // positive width.
    return std::max<qreal>(1, width() - padding_.left - padding_.right);
}

qreal BlockTextEdit::viewHeight() const {
    return std::max<qreal>(1, height() - padding_.top - padding_.bottom);
}

void BlockTextEdit::reformat() {
    blocks_.setFormat(font_, textWidth(), rightToLeft_);
    changed();
}

// After any change of the text or its layout: the view lays out what is in it before the next frame, and
// the blocks out of view are measured while the window is idle.
void BlockTextEdit::changed() {
    setImplicitHeight(contentHeight());
    emit contentHeightChanged();
    if (!blocks_.allMeasured()) {
        measuring_.start();
    }
    polish();
    update();
}

std::pair<int, int> BlockTextEdit::blocksInView() const {
    // While the top padding is in view this would be negative, so the first block is taken.
    const qreal top = std::max<qreal>(0, contentY_ - padding_.top);
    const qreal bottom = contentY_ - padding_.top + height();
    const int first = blocks_.blockAtY(top);
    // With blocks 100 high, no padding, a scroll of 150 and a height of 200, the view covers 150
    // to 350: first is 1 and last becomes 3. Estimated heights count too, so the range can change
    // once blocks are laid out. At least one block must exist.
    int last = first;
    for (qreal y = blocks_.blockY(first) + blocks_.block(first).height;
         y < bottom && last + 1 < blocks_.count(); y += blocks_.block(last).height) {
        ++last;
    }
    return {first, last};
}

QTextLine BlockTextEdit::lineAt(int position) const {
    const int index = blocks_.blockAt(position);
    // The block's layout may have been released when it left the view, so it is made again before
    // it is read.
    blocks_.layOut(index);
    const QTextLayout* layout = blocks_.layout(index);
    const QTextLine line = layout->lineForTextPosition(position - blocks_.block(index).start);
    return line.isValid() ? line : layout->lineAt(layout->lineCount() - 1);
}

QRectF BlockTextEdit::cursorRectangle(int position) const {
    const int index = blocks_.blockAt(position);
    int relative = position - blocks_.block(index).start;
    // Text being composed is in the layout but not yet in the text, so the cursor's place in the
    // layout lies further on by its offset in that text.
    if (index == blocks_.preeditBlock() && position == cursor_) {
        relative += blocks_.preeditCursor();
    }
    blocks_.layOut(index);
    const QTextLayout* layout = blocks_.layout(index);
    QTextLine line = layout->lineForTextPosition(relative);
    if (!line.isValid()) {
        line = layout->lineAt(layout->lineCount() - 1);
    }
    // In the item's coordinates: a top padding of 10, a block at 300, a line at 20 in it and a
    // scroll of 250 give 80. positionAt goes the other way.
    const qreal y = padding_.top + blocks_.blockY(index) + line.y() - contentY_;
    return {padding_.left + line.cursorToX(relative), y, 1, line.height()};
}

QRectF BlockTextEdit::positionToRectangle(int position) const {
    return cursorRectangle(std::clamp(position, 0, length()));
}

int BlockTextEdit::positionAt(qreal x, qreal y) const {
    const qreal textY = std::max<qreal>(0, y - padding_.top + contentY_);
    const int index = blocks_.blockAtY(textY);
    blocks_.layOut(index);
    const QTextLayout* layout = blocks_.layout(index);
    const qreal local = textY - blocks_.blockY(index);
    // The last line is the fallback for a point below the end of the block's text.
    QTextLine line = layout->lineAt(layout->lineCount() - 1);
    for (int number = 0; number < layout->lineCount(); ++number) {
        if (local < layout->lineAt(number).y() + layout->lineAt(number).height()) {
            line = layout->lineAt(number);
            break;
        }
    }
    const auto& block = blocks_.block(index);
    // The layout may also hold text being composed, so a place in it can exceed the block's own
    // length.
    return block.start + std::clamp(line.xToCursor(x - padding_.left), 0, block.length);
}

void BlockTextEdit::scrollToCursor() {
    // Each request is served once; otherwise every later frame would pull the view back from where
    // the user scrolled.
    followsCursor_ = false;
    const QRectF cursor = cursorRectangle(cursor_);
    if (cursor.top() < padding_.top) {
        // The view moves only as far as needed. In the other direction, a cursor bottom at 230 in
        // a height of 200 with a bottom padding of 10 scrolls by 40.
        setContentY(contentY_ + cursor.top() - padding_.top);
    } else if (cursor.bottom() > height() - padding_.bottom) {
        setContentY(contentY_ + cursor.bottom() - height() + padding_.bottom);
    }
}

void BlockTextEdit::updatePolish() {
    // Goes first, because it can change which blocks are in view.
    if (followsCursor_) {
        scrollToCursor();
    }
    // A text that got shorter leaves no empty room below its end. Its height is known only once the blocks
    // in view are laid out (a new block's estimate can be far off), and a view moved up for it shows blocks
    // that may turn out shorter still.
    auto [first, last] = blocksInView();
    for (;;) {
        for (int index = first; index <= last; ++index) {
            blocks_.layOut(index);
        }
        const qreal most = std::max<qreal>(0, contentHeight() - height());
        // Laying out blocks can change the content height, so the limit is computed again in each
        // round. A further round happens only after contentY_ went down, so the loop comes to an
        // end.
        if (contentY_ <= most) {
            break;
        }
        contentY_ = most;
        emit contentYChanged();
        std::tie(first, last) = blocksInView();
    }
    // Layouts out of view are dropped, but for the cursor's block, which the next key needs.
    const int kept = blocks_.blockAt(cursor_);
    for (int index = 0; index < blocks_.count(); ++index) {
        // One block on each side of the view keeps its layout too: with 4 to 6 in view, 3 to 7
        // keep theirs, ready for a small scroll.
        if ((index < first - 1 || index > last + 1) && index != kept && blocks_.layout(index) != nullptr) {
            blocks_.release(index);
        }
    }
    emit contentHeightChanged();
    setImplicitHeight(contentHeight());
    update();
}

// Measures the blocks not laid out yet, a slice at a time. A block above the view that turns out taller or
// shorter than estimated moves the view with it, so that what is shown stays in place.
void BlockTextEdit::measureSome() {
    QElapsedTimer slice;
    slice.start();
    // Taken before any height changes, so "above" means above what is shown now.
    const auto [first, last] = blocksInView();
    const int kept = blocks_.blockAt(cursor_);
    qreal shift = 0;
    // The time is checked between blocks, so a single long block can overrun the slice. Measured
    // blocks are passed over, and so the next slice goes on where this one stopped.
    for (int index = 0; index < blocks_.count() && slice.elapsed() < measuringSliceMs; ++index) {
        const bool isAbove = index < first;
        if (!blocks_.block(index).measured) {
            const qreal change = blocks_.layOut(index);
            // layOut returns the change in height: two blocks above the view that turn out 20
            // taller and 10 shorter move it down by 10.
            shift += isAbove ? change : 0;
            // Only the height was wanted here, so the layout goes again, with the same exceptions
            // as in updatePolish.
            if ((index < first - 1 || index > last + 1) && index != kept) {
                blocks_.release(index);
            }
        }
    }
    if (shift != 0) {
        contentY_ = std::max<qreal>(0, contentY_ + shift);
        emit contentYChanged();
    }
    setImplicitHeight(contentHeight());
    emit contentHeightChanged();
    // Blocks below the view that turned out shorter can leave it past the text's end.
    if (contentY_ > std::max<qreal>(0, contentHeight() - height())) {
        polish();
    }
    // Waiting events get their turn before the next slice.
    if (!blocks_.allMeasured()) {
        measuring_.start();
    }
}

void BlockTextEdit::restartBlink() {
    cursorShown_ = true;
    // Starting a running timer begins its interval anew, so the cursor stays visible for a full
    // half cycle after each move. Without blinking it simply stays shown.
    if (hasActiveFocus() && blink_.interval() > 0) {
        blink_.start();
    }
    update();
}

void BlockTextEdit::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only the width decides where lines wrap; another height just brings other blocks into view.
    if (newGeometry.width() != oldGeometry.width()) {
        reformat();
    } else {
        polish();
    }
}

void BlockTextEdit::paint(QPainter* painter) {
    const auto [first, last] = blocksInView();
    const int start = selectionStart();
    const int end = selectionEnd();
    const int cursorBlock = blocks_.blockAt(cursor_);
    const QRectF clip(0, 0, width(), height());
    painter->setClipRect(clip);
    painter->setPen(color_);
    // Negative when the first block begins above the view: a block at 120 with a scroll of 150 and
    // no padding starts at -30, and the clip cuts off the rest.
    qreal y = padding_.top + blocks_.blockY(first) - contentY_;
    for (int index = first; index <= last; ++index) {
        blocks_.layOut(index);
        const auto& block = blocks_.block(index);
        QTextLayout* layout = blocks_.layout(index);
        QList<QTextLayout::FormatRange> selections;
        // The selection is cut to this block and made relative to it. For a selection from 5 to
        // 20, a block at 10 with length 6 gives 0 to 6; one at 30 gives an end below its start and
        // so no range.
        const int from = std::max(start, block.start) - block.start;
        const int to = std::min(end, block.start + block.length) - block.start;
        if (to > from) {
            QTextLayout::FormatRange selected;
            selected.start = from;
            selected.length = to - from;
            selected.format.setBackground(selectionColor_);
            selected.format.setForeground(selectedTextColor_);
            selections.append(selected);
        }
        const QPointF origin(padding_.left, y);
        layout->draw(painter, origin, selections, clip);
        if (index == cursorBlock && cursorShown_ && hasActiveFocus()) {
            // The same offset as in cursorRectangle, so the drawn cursor and the reported
            // rectangle agree.
            const int preedit = index == blocks_.preeditBlock() ? blocks_.preeditCursor() : 0;
            layout->drawCursor(painter, origin, cursor_ - block.start + preedit, 1);
        }
        y += block.height;
    }
}

} // namespace keystrel
