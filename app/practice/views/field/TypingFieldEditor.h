#pragma once

#include <QString>

class QInputMethodEvent;
class QKeyEvent;

namespace keystrel {

// The one line of text of the typing field with its caret, selection and input-method composition, and
// the edits that may change it: those of a key press that the hardware keyboard guard accepted, a
// committed composition of at most four characters (dead keys and input methods commit without a key
// event), and the owner's answer. There is no other way in: no clipboard, no drop, no assistive
// technology writing the text.
class TypingFieldEditor {
public:
    // Commits longer than this many user-perceived characters are refused.
    static constexpr int longestCommit = 4;

    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] int cursor() const { return cursor_; }
    [[nodiscard]] int anchor() const { return anchor_; }
    [[nodiscard]] bool hasSelection() const { return cursor_ != anchor_; }
    [[nodiscard]] const QString& preedit() const { return preedit_; }
    [[nodiscard]] int preeditCursor() const { return preeditCursor_; }
    [[nodiscard]] bool hasPreedit() const { return !preedit_.isEmpty(); }

    // Shows the text with the caret at its end.
    void setText(const QString& text);
    // Where a click puts the caret, or how far a drag selects.
    void placeCaret(int position, bool selecting);
    // Runs the editing command of an accepted key press: typing, deleting, moving and selecting. False
    // when the key is none of them and goes on to the window's shortcuts.
    bool handleKey(const QKeyEvent& event);
    // Takes a composition or a commit of an input method; false when the commit was refused.
    bool handleInputMethod(const QInputMethodEvent& event);

    // The xkb Arabic keyboard types lam-alef as one presentation form; the texts hold its two letters.
    [[nodiscard]] static QString withLamAlefLetters(const QString& typed);

private:
    void insert(const QString& typed);
    void removeSelection();
    [[nodiscard]] int previousCharacter(int position) const;
    [[nodiscard]] int nextCharacter(int position) const;
    [[nodiscard]] int previousWord(int position) const;
    [[nodiscard]] int nextWord(int position) const;

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    QString preedit_;
    int preeditCursor_ = 0;
};

} // namespace keystrel
