/*
 * Applies key presses and input-method events to one line of text, counted in UTF-16 units, with a
 * caret and an anchor that enclose the selection. handleKey() turns a key into a deletion, a caret
 * move or an insertion; handleInputMethod() carries out a replacement, inserts the commit and then
 * stores the new composition, which stays outside the text. Edits leave caret and anchor together
 * at a position inside the text, and the steps that follow index the text relying on that.
 */
#include "TypingFieldEditor.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace keystrel {

namespace {

// A letter with its combining marks counts as one. The finder gives -1 once it is past the end,
// which stops the loop, so an empty text counts 0.
int graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0) {
        ++count;
    }
    return count;
}

// Control characters are refused because some keys carry one as their text, and it would otherwise
// land in the line.
bool isTyping(const QKeyEvent& event) {
    const auto text = event.text();
    if (text.isEmpty() || event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QString TypingFieldEditor::withLamAlefLetters(const QString& typed) {
    // U+FEF5 to U+FEFC: lam with alef madda, hamza above, hamza below and plain alef, isolated and final.
    static const QChar alefs[] = {QChar(0x0622), QChar(0x0623), QChar(0x0625), QChar(0x0627)};
    QString letters;
    letters.reserve(typed.size() + 2);
    for (auto c : typed) {
        auto code = c.unicode();
        if (code >= 0xFEF5 && code <= 0xFEFC) {
            letters.append(QChar(0x0644));
            // The forms come in pairs of isolated and final, so half the offset picks the alef:
            // U+FEF8 lies 3 after U+FEF5, and 3 / 2 = 1 is hamza above.
            letters.append(alefs[(code - 0xFEF5) / 2]);
        } else {
            letters.append(c);
        }
    }
    return letters;
}

// Drops the selection too, but leaves an open composition as it is.
void TypingFieldEditor::setText(const QString& text) {
    text_ = text;
    cursor_ = anchor_ = static_cast<int>(text_.size());
}

// A key that is handled but has nothing to do, such as Backspace at the start, still gives true
// and so does not go on to the shortcuts.
bool TypingFieldEditor::handleKey(const QKeyEvent& event) {
    const auto modifiers = event.modifiers();
    const bool control = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        // They would leave the field or type a line break: swallowed.
        return true;
    case Qt::Key_Tab:
        if (control) {
            return false;
        }
        insert(QStringLiteral("\t"));
        return true;
    case Qt::Key_Backspace:
        if (hasSelection()) {
            removeSelection();
        } else if (cursor_ > 0) {
            // With Ctrl and the caret at the end of "one two", the word starts at 4 and "one " is
            // left.
            auto from = control ? previousWord(cursor_) : previousCharacter(cursor_);
            text_.remove(from, cursor_ - from);
            cursor_ = anchor_ = from;
        }
        return true;
    case Qt::Key_Delete:
        if (hasSelection()) {
            removeSelection();
        } else if (cursor_ < text_.size()) {
            auto to = control ? nextWord(cursor_) : nextCharacter(cursor_);
            text_.remove(cursor_, to - cursor_);
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Arrows move through the text as it reads.
        auto towardsEnd = (event.key() == Qt::Key_Right) != text_.isRightToLeft();
        // In right-to-left text it is the left arrow that moves towards the end; the text's own
        // letters decide this.
        auto target = towardsEnd ? (control ? nextWord(cursor_) : nextCharacter(cursor_))
                                 : (control ? previousWord(cursor_) : previousCharacter(cursor_));
        // Without Shift a selection collapses to its edge instead of moving on: with caret 5 and
        // anchor 2 in left-to-right text, the right arrow gives 5 and the left arrow 2.
        if (!shift && hasSelection()) {
            target = towardsEnd ? std::max(cursor_, anchor_) : std::min(cursor_, anchor_);
        }
        placeCaret(target, shift);
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_Up:
        placeCaret(0, shift);
        return true;
    case Qt::Key_End:
    case Qt::Key_Down:
        placeCaret(static_cast<int>(text_.size()), shift);
        return true;
    case Qt::Key_A:
        if (control && !shift) {
            anchor_ = 0;
            cursor_ = static_cast<int>(text_.size());
            return true;
        }
        // A without Ctrl is an ordinary letter and goes on to the typing check.
        break;
    default:
        break;
    }
    if (!isTyping(event)) {
        return false;
    }
    insert(event.text());
    return true;
}

bool TypingFieldEditor::handleInputMethod(const QInputMethodEvent& event) {
    const auto commit = withLamAlefLetters(event.commitString());
    // Counted after lam-alef is split, so one such form takes two of the allowed characters. A
    // refusal ends the composition and skips the replacement as well, leaving the text untouched.
    if (graphemeCount(commit) > longestCommit) {
        preedit_.clear();
        preeditCursor_ = 0;
        return false;
    }
    if (event.replacementLength() > 0 || event.replacementStart() != 0) {
        // The start is relative to the caret, and the clamps keep a range from outside within the
        // text. With caret 5, start -2 and length 2, units 3 and 4 go and the caret stands at 3.
        auto from = std::clamp(cursor_ + event.replacementStart(), 0, static_cast<int>(text_.size()));
        auto to = std::clamp(from + event.replacementLength(), from, static_cast<int>(text_.size()));
        text_.remove(from, to - from);
        cursor_ = anchor_ = from;
    }
    // An empty commit must not reach insert(), which would delete the selection when a composition
    // merely begins.
    if (!commit.isEmpty()) {
        insert(commit);
    }
    preedit_ = event.preeditString();
    // At the end of the composition, unless a cursor attribute below says otherwise.
    preeditCursor_ = static_cast<int>(preedit_.size());
    for (const auto& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = std::clamp(attribute.start, 0, static_cast<int>(preedit_.size()));
        }
    }
    return true;
}

void TypingFieldEditor::insert(const QString& typed) {
    // Goes first, as it moves the caret to where the new letters belong.
    removeSelection();
    auto letters = withLamAlefLetters(typed);
    text_.insert(cursor_, letters);
    cursor_ += static_cast<int>(letters.size());
    anchor_ = cursor_;
}

void TypingFieldEditor::removeSelection() {
    if (!hasSelection()) {
        return;
    }
    auto from = std::min(cursor_, anchor_);
    text_.remove(from, std::abs(cursor_ - anchor_));
    cursor_ = anchor_ = from;
}

void TypingFieldEditor::placeCaret(int position, bool selecting) {
    cursor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    // Leaving the anchor behind is what makes or extends the selection.
    if (!selecting) {
        anchor_ = cursor_;
    }
}

int TypingFieldEditor::previousCharacter(int position) const {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_);
    finder.setPosition(position);
    auto previous = finder.toPreviousBoundary();
    return previous < 0 ? 0 : static_cast<int>(previous);
}

int TypingFieldEditor::nextCharacter(int position) const {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_);
    finder.setPosition(position);
    auto next = finder.toNextBoundary();
    return next < 0 ? static_cast<int>(text_.size()) : static_cast<int>(next);
}

int TypingFieldEditor::previousWord(int position) const {
    // Back over spaces, then over the word before them.
    while (position > 0 && text_.at(position - 1).isSpace()) {
        --position;
    }
    while (position > 0 && !text_.at(position - 1).isSpace()) {
        // Steps by grapheme so that the result never falls between a letter and its marks.
        position = previousCharacter(position);
    }
    return position;
}

int TypingFieldEditor::nextWord(int position) const {
    const auto length = static_cast<int>(text_.size());
    // Passes the rest of the word and then the spaces, stopping where the next word starts: from 0
    // in "one two" it gives 4.
    while (position < length && !text_.at(position).isSpace()) {
        position = nextCharacter(position);
    }
    while (position < length && text_.at(position).isSpace()) {
        ++position;
    }
    return position;
}

} // namespace keystrel
