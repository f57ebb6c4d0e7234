/*
 * Drives a BlockTextEdit with keys, mouse events, the clipboard and an input method, and compares
 * its text, cursor, selection and scroll position with what a text area should do. Most tests use
 * the fixture's editor, which has no window and gets its events directly through press() and
 * mouse(). Tests that depend on focus, on click counting or on a drawn view put a second editor
 * into a real window and wait until it is exposed. Positions count UTF-16 units, so an emoji takes
 * two.
 */
#include "Prose.h"
#include "app/texts/library/BlockTextEdit.h"
#include "practice/PracticeTestSupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace keystrel::testing {
namespace {

struct Key {
    int key;
    // Keys that only move or delete need no text, so a case may name the key alone.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = {};
};

// Each test gets a fresh editor of 560 by 300, and the paging test relies on that height of 300.
class BlockTextEditTest : public ::testing::Test {
protected:
    // Qt needs its application object before an item, a font or the clipboard is used, so it is
    // made once, ahead of the first test.
    static void SetUpTestSuite() { ensureGuiApplication(); }

    BlockTextEditTest() { editor.setSize({560, 300}); }

    bool press(const Key& key) {
        QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers, key.text);
        // A new event counts as accepted. Ignoring it first makes the return value mean that the
        // editor itself took the key.
        event.ignore();
        QCoreApplication::sendEvent(&editor, &event);
        return event.isAccepted();
    }

    // Sent to the item itself, so that the button can stay held without a window's timing in the way.
    void mouse(QEvent::Type type, QPointF point, Qt::MouseButton button = Qt::LeftButton) {
        // As in Qt's own events, a release no longer lists its button among those held, and a move
        // names no button as its cause but still lists the one held. Without that, a move would
        // not look like a drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, point, point, type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&editor, &event);
    }

    // Sends the four events that Qt delivers for a double click. The button is still down
    // afterwards, so that a drag can follow; the caller sends the release.
    void doubleClick(QPointF point) {
        mouse(QEvent::MouseButtonPress, point);
        mouse(QEvent::MouseButtonRelease, point);
        mouse(QEvent::MouseButtonPress, point);
        mouse(QEvent::MouseButtonDblClick, point);
    }

    // The middle of the cursor's rectangle, in the editor's own coordinates, which is what mouse()
    // expects.
    [[nodiscard]] QPointF pointAt(int position) const {
        return editor.positionToRectangle(position).center();
    }

    // Sends one key press for each UTF-16 unit, with no key code, so the editor has just the text
    // to go by. An emoji would arrive as two halves.
    void type(const QString& text) {
        for (const QChar character : text) {
            press({0, Qt::NoModifier, QString(character)});
        }
    }

    BlockTextEdit editor;
};

// A key on a text with the cursor (and the anchor) at given places: the text and the selection after it.
struct KeyCase {
    const char* what;
    QString text;
    // The cursor is the end that moves and the anchor the end that stays; where both are equal
    // nothing is selected.
    int cursor;
    int anchor;
    Key key;
    QString expected;
    int expectedCursor;
    int expectedAnchor;
};

TEST_F(BlockTextEditTest, EditsAndMovesAsTextAreasDo) {
    const QString arabic = QStringLiteral("مرحبا");
    // Four units: a at 0, the emoji at 1 and 2, b at 3. A cursor at 2 would split the pair, so
    // Right from 1 must land on 3.
    const QString face = QStringLiteral("a\U0001F600b");
    const KeyCase cases[] = {
        {"Backspace", "abc", 3, 3, {Qt::Key_Backspace}, "ab", 2, 2},
        {"Backspace takes a whole surrogate pair", face, 3, 3, {Qt::Key_Backspace}, "ab", 1, 1},
        {"Right steps over a surrogate pair", face, 1, 1, {Qt::Key_Right}, face, 3, 3},
        {"Backspace at a line's start joins the lines", "ab\ncd", 3, 3, {Qt::Key_Backspace}, "abcd", 2, 2},
        {"Left at a line's start goes to the line before", "ab\ncd", 3, 3, {Qt::Key_Left}, "ab\ncd", 2, 2},
        {"Ctrl+Right goes to the next word",
         "one two",
         0,
         0,
         {Qt::Key_Right, Qt::ControlModifier},
         "one two",
         4,
         4},
        {"Ctrl+Shift+Right selects up to it",
         "one two",
         0,
         0,
         {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier},
         "one two",
         4,
         0},
        {"Ctrl+Backspace takes the word before",
         "one two",
         7,
         7,
         {Qt::Key_Backspace, Qt::ControlModifier},
         "one ",
         4,
         4},
        {"a typed key replaces the selection", "abc", 3, 0, {Qt::Key_X, Qt::NoModifier, "x"}, "x", 1, 1},
        {"Left ends a selection at its start", "abcd", 3, 1, {Qt::Key_Left}, "abcd", 1, 1},
        {"Return starts a new line", "ab", 1, 1, {Qt::Key_Return, Qt::NoModifier, "\r"}, "a\nb", 2, 2},
        {"a line feed key starts one too", "ab", 1, 1, {Qt::Key_unknown, Qt::NoModifier, "\n"}, "a\nb", 2, 2},
        {"Tab types a tab", "ab", 1, 1, {Qt::Key_Tab, Qt::NoModifier, "\t"}, "a\tb", 2, 2},
        {"End goes to the end of the line", "ab\ncd", 0, 0, {Qt::Key_End}, "ab\ncd", 2, 2},
        {"Ctrl+End goes to the end of the text",
         "ab\ncd",
         0,
         0,
         {Qt::Key_End, Qt::ControlModifier},
         "ab\ncd",
         5,
         5},
        {"Right moves back in a right-to-left paragraph", arabic, 5, 5, {Qt::Key_Right}, arabic, 4, 4},
    };
    for (const auto& keyCase : cases) {
        editor.setText(keyCase.text);
        // The anchor comes first. The other way round, the selection would look the same but Shift
        // with an arrow would move the wrong end.
        editor.select(keyCase.anchor, keyCase.cursor);
        EXPECT_TRUE(press(keyCase.key)) << keyCase.what;
        EXPECT_EQ(editor.text(), keyCase.expected) << keyCase.what;
        EXPECT_EQ(editor.cursorPosition(), keyCase.expectedCursor) << keyCase.what;
        // Start and end have no direction, so both pairs are sorted before they are compared.
        // Ctrl+Shift+Right leaves the cursor at 4 and the anchor at 0, which is compared as 0 and
        // 4.
        EXPECT_EQ(std::minmax(editor.selectionStart(), editor.selectionEnd()),
                  std::minmax(keyCase.expectedCursor, keyCase.expectedAnchor))
            << keyCase.what;
    }
}

TEST_F(BlockTextEditTest, PagesThroughLinesAViewAtATime) {
    QString lines;
    for (int line = 0; line < 100; ++line) {
        lines += QStringLiteral("Line %1 of the text\n").arg(line, 2, 10, QLatin1Char('0'));
    }
    editor.setText(lines);
    // How many lines fit into the view: at a line height of 15, for example, 300 / 15 = 20.
    // Padding and part lines are not counted, hence the tolerance of one line below, and of two
    // once two moves have added up.
    const int perPage = static_cast<int>(300 / editor.positionToRectangle(0).height());
    // The newlines before the cursor give its line, counted from 0.
    const auto lineOfCursor = [&] { return editor.text().left(editor.cursorPosition()).count(u'\n'); };
    press({Qt::Key_PageDown});
    EXPECT_NEAR(lineOfCursor(), perPage, 1);
    press({Qt::Key_PageDown});
    EXPECT_NEAR(lineOfCursor(), 2 * perPage, 2);
    press({Qt::Key_PageUp});
    EXPECT_NEAR(lineOfCursor(), perPage, 2);
}

// Control-Return creates the text and Escape cancels: the sheet's shortcuts must see them.
TEST_F(BlockTextEditTest, LeavesTheSheetsKeysToTheSheet) {
    editor.setText(QStringLiteral("ab"));
    for (const Key& key :
         {Key{Qt::Key_Return, Qt::ControlModifier, "\r"}, Key{Qt::Key_Escape, Qt::NoModifier, "\x1b"}}) {
        // Qt sends this event before it tries a key as a shortcut, and accepting it claims the key
        // for the focused item. The editor must refuse both this and the key press, or the sheet
        // would not get the key.
        QKeyEvent override(QEvent::ShortcutOverride, key.key, key.modifiers, key.text);
        override.ignore();
        QCoreApplication::sendEvent(&editor, &override);
        EXPECT_FALSE(override.isAccepted());
        EXPECT_FALSE(press(key));
    }
    // Undo is the opposite case: the editor claims Ctrl+Z, so that a shortcut of the window does
    // not take it first.
    QKeyEvent undoKey(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    undoKey.ignore();
    QCoreApplication::sendEvent(&editor, &undoKey);
    EXPECT_TRUE(undoKey.isAccepted());
    // Neither the refused Return nor the claim on Ctrl+Z may have changed anything; the claim
    // alone does not undo.
    EXPECT_EQ(editor.text(), QStringLiteral("ab"));
}

TEST_F(BlockTextEditTest, UndoesTypingAsOneStepAndAHugeDeletionWhole) {
    type(QStringLiteral("abc"));
    // Moving the cursor ends the run of typing. The x that follows is a step of its own, so the
    // first undo gives "abc" and the second an empty text.
    press({Qt::Key_Left});
    type(QStringLiteral("x"));
    EXPECT_EQ(editor.text(), QStringLiteral("abxc"));
    press({Qt::Key_Z, Qt::ControlModifier});
    EXPECT_EQ(editor.text(), QStringLiteral("abc"));
    press({Qt::Key_Z, Qt::ControlModifier});
    EXPECT_EQ(editor.text(), QString());
    EXPECT_FALSE(editor.canUndo());
    press({Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier});
    EXPECT_EQ(editor.text(), QStringLiteral("abc"));
    EXPECT_EQ(editor.cursorPosition(), 3);

    const QString huge = prose(1'000'000);
    editor.setText(huge);
    press({Qt::Key_A, Qt::ControlModifier});
    press({Qt::Key_Backspace});
    EXPECT_EQ(editor.length(), 0);
    press({Qt::Key_Z, Qt::ControlModifier});
    EXPECT_EQ(editor.text(), huge);
    // Undo brings back the selection as well as the text, so the whole million units are selected
    // again as they were before Backspace.
    EXPECT_EQ(editor.selectionStart(), 0);
    EXPECT_EQ(editor.selectionEnd(), huge.size());
}

TEST_F(BlockTextEditTest, PastesAndCopiesPlainTextWithLineBreaksAsNewlines) {
    // Holds three kinds of line break. The carriage return and line feed together count as one, so
    // four lines come out and no empty one.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\rc\u2029d"));
    press({Qt::Key_V, Qt::ControlModifier});
    EXPECT_EQ(editor.text(), QStringLiteral("a\nb\nc\nd"));
    // In "a\nb\nc\nd" the range from 2 to 5 is "b\nc". Cutting it leaves the newline on each side,
    // which gives an empty line between a and d.
    editor.select(2, 5);
    press({Qt::Key_X, Qt::ControlModifier});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("b\nc"));
    EXPECT_EQ(editor.text(), QStringLiteral("a\n\nd"));
}

TEST_F(BlockTextEditTest, ShowsWhatAnInputMethodComposesAndStoresWhatItCommits) {
    editor.setText(QStringLiteral("ab"));
    editor.setCursorPosition(1);
    // This text is still being composed: it is shown at the cursor but is not part of text() until
    // it is committed.
    QInputMethodEvent composing(QStringLiteral("ni"), {});
    QCoreApplication::sendEvent(&editor, &composing);
    EXPECT_TRUE(editor.inputMethodComposing());
    EXPECT_EQ(editor.text(), QStringLiteral("ab"));

    // An event without composing text ends the composition, and its commit string goes in at the
    // cursor, which moves from 1 to 2.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("你"));
    QCoreApplication::sendEvent(&editor, &committed);
    EXPECT_FALSE(editor.inputMethodComposing());
    EXPECT_EQ(editor.text(), QStringLiteral("a你b"));
    EXPECT_EQ(editor.cursorPosition(), 2);
    EXPECT_EQ(editor.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("a你b"));
    EXPECT_EQ(editor.inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
}

// What an assistive technology reads: an editable text with the editor's text, cursor and selection.
TEST_F(BlockTextEditTest, ReadsAsAnEditableTextToAssistiveTechnologies) {
    // The role and the name are attached properties set from QML, so the type is registered and
    // the editor made by an engine here instead of in C++.
    qmlRegisterType<BlockTextEdit>("Keystrel.TextsTest", 1, 0, "BlockTextEdit");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Keystrel.TextsTest\n"
        "BlockTextEdit { Accessible.role: Accessible.EditableText; Accessible.name: \"Content\" }",
        QUrl());
    // Declared after the engine and so destroyed before it; the pointer taken from it below owns
    // nothing.
    std::unique_ptr<QObject> made(component.create());
    auto* shown = qobject_cast<BlockTextEdit*>(made.get());
    ASSERT_NE(shown, nullptr) << component.errorString().toStdString();
    // No assistive technology runs during the test, so accessibility is switched on by hand before
    // the text and the selection change, and off again at the end.
    QAccessible::setActive(true);
    shown->insert(0, QStringLiteral("one two"));
    shown->select(4, 7);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Content"));
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 7);
    EXPECT_EQ(text->cursorPosition(), 7);
    int start = 0;
    int end = 0;
    // Index 0 is the first selection. It runs from 4 to 7, with the cursor at its end.
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(4, 7));
    QAccessible::setActive(false);
}

// In a window: a double click selects a word, a third click its paragraph, and the selection goes when
// another item takes the focus.
TEST_F(BlockTextEditTest, SelectsByClicksAndDropsTheSelectionWithTheFocus) {
    // The window is declared before its items so that it is destroyed after them. Otherwise its
    // content item would delete children that live on the stack.
    QQuickWindow window;
    window.resize(600, 360);
    BlockTextEdit shown(window.contentItem());
    shown.setSize({600, 300});
    QQuickItem other(window.contentItem());
    other.setActiveFocusOnTab(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    shown.setText(QStringLiteral("first line\nsecond words here\nthird"));
    // The first line and its newline take 11 units, so 13 lies inside "second". The editor sits at
    // the window's origin, and the point can therefore be used as a window position too.
    const QPoint onSecond = shown.positionToRectangle(13).center().toPoint();

    QTest::mouseDClick(&window, Qt::LeftButton, {}, onSecond);
    EXPECT_EQ(shown.selectedText(), QStringLiteral("second"));
    // Coming right after the double click and at the same point, this counts as a third click and
    // selects the paragraph, without its newline.
    QTest::mouseClick(&window, Qt::LeftButton, {}, onSecond);
    EXPECT_EQ(shown.selectedText(), QStringLiteral("second words here"));
    EXPECT_TRUE(shown.hasActiveFocus());

    other.forceActiveFocus(Qt::TabFocusReason);
    EXPECT_EQ(shown.selectedText(), QString());
}

TEST_F(BlockTextEditTest, TypesATabButLeavesTheFieldWithCtrlTab) {
    QQuickWindow window;
    window.resize(600, 360);
    // Focus moves in the order in which the items were added to the window, so one is made before
    // the editor and one after it.
    QQuickItem before(window.contentItem());
    before.setActiveFocusOnTab(true);
    BlockTextEdit shown(window.contentItem());
    shown.setSize({600, 300});
    QQuickItem after(window.contentItem());
    after.setActiveFocusOnTab(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    shown.forceActiveFocus();

    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(shown.text(), QStringLiteral("\t"));
    EXPECT_TRUE(shown.hasActiveFocus());
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(after.hasActiveFocus());
    // The focus has to be put back first, as Ctrl+Tab has just moved it to the item after the
    // editor.
    shown.forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(before.hasActiveFocus());
    // Still the one tab typed at the start: neither way of leaving the field may add another.
    EXPECT_EQ(shown.text(), QStringLiteral("\t"));
}

// A drag after a double click grows the selection by whole words, after a triple click by paragraphs, and
// the word or paragraph clicked first stays selected when the drag turns back past it.
TEST_F(BlockTextEditTest, DragsAfterADoubleOrTripleClickByWordsOrParagraphs) {
    const QString text = QStringLiteral("first line\nsecond words here\nthird part");
    editor.setText(text);
    // A point a few units into the first occurrence of a word, so that the click falls inside the
    // word and not on its edge.
    const auto at = [&](const char* word, int into = 2) { return pointAt(text.indexOf(word) + into); };

    doubleClick(at("words"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("words"));
    mouse(QEvent::MouseMove, at("here"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("words here"));
    // "words" covers 18 to 23. Turning back to "second" swaps the fixed end from 18 to 23, so the
    // selection runs from 11 to 23 and still holds the word clicked first.
    mouse(QEvent::MouseMove, at("second"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("second words"));
    mouse(QEvent::MouseMove, at("line"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("line\nsecond words"));
    // The cursor follows the mouse to the start of "line", at 6, while the fixed end stays at 23.
    EXPECT_EQ(editor.cursorPosition(), text.indexOf("line"));
    mouse(QEvent::MouseButtonRelease, at("line"));

    doubleClick(at("here"));
    mouse(QEvent::MouseButtonRelease, at("here"));
    // The third press selects the paragraph at once, before the release, so a drag can go on from
    // it.
    mouse(QEvent::MouseButtonPress, at("here"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("second words here"));
    mouse(QEvent::MouseMove, at("third"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("second words here\nthird part"));
    mouse(QEvent::MouseMove, at("first"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("first line\nsecond words here"));
    mouse(QEvent::MouseButtonRelease, at("first"));

    // A single click starts over by characters.
    mouse(QEvent::MouseButtonPress, at("here", 1));
    mouse(QEvent::MouseMove, at("here", 3));
    mouse(QEvent::MouseButtonRelease, at("here", 3));
    // From one unit into "here" to three units into it, 25 to 27.
    EXPECT_EQ(editor.selectedText(), QStringLiteral("er"));
}

// The button held below or above the view scrolls it, and the selection with it, while the mouse stands
// still; the farther out, the larger each step. Letting go or coming back inside stops it.
TEST_F(BlockTextEditTest, ScrollsWhileADragSelectionIsHeldOutsideTheView) {
    QString lines;
    for (int line = 0; line < 200; ++line) {
        lines += QStringLiteral("Line %1 of the text\n").arg(line, 3, 10, QLatin1Char('0'));
    }
    editor.setText(lines);
    // Fixes one end of the selection at 3; the button stays held for all the moves until the
    // release at the end.
    mouse(QEvent::MouseButtonPress, pointAt(3));
    // Moves the mouse once to the given height and returns how far the view went by its next
    // change. The wait counts just the signals that arrive while it lasts, so the scrolling has to
    // come from the event loop and not from the move itself.
    const auto firstStep = [&](qreal y) {
        QSignalSpy scrolled(&editor, &BlockTextEdit::contentYChanged);
        const qreal before = editor.contentY();
        mouse(QEvent::MouseMove, {40, y});
        EXPECT_TRUE(scrolled.wait(1000)) << y;
        return std::abs(editor.contentY() - before);
    };
    const qreal near = firstStep(editor.height() + 15);
    // No further move is sent, so going past three times the first step shows that the scrolling
    // repeats by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.contentY() > 3 * near; }, 2000));
    const int reached = editor.selectionEnd();
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.selectionEnd() > reached; }, 2000));
    EXPECT_EQ(editor.selectionStart(), 3);
    const qreal far = firstStep(editor.height() + 150);
    // At 150 below the edge instead of 15 a step must be more than three times as large.
    EXPECT_GT(far, 3 * near);

    const qreal down = editor.contentY();
    firstStep(-60);
    EXPECT_LT(editor.contentY(), down);
    // Scrolling up takes the moving end back with it, to before the place reached on the way down.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.selectionEnd() < reached; }, 2000));

    mouse(QEvent::MouseMove, {40, 100});
    const qreal inside = editor.contentY();
    // Long enough for a scroll that was still running to show; the same wait is used after the
    // release.
    QTest::qWait(100);
    EXPECT_EQ(editor.contentY(), inside);
    mouse(QEvent::MouseMove, {40, editor.height() + 100});
    mouse(QEvent::MouseButtonRelease, {40, editor.height() + 100});
    const qreal released = editor.contentY();
    QTest::qWait(100);
    EXPECT_EQ(editor.contentY(), released);
}

// A right click beside the selection moves the cursor there, one on it keeps it; the Menu key and Shift+F10
// ask for the menu at the cursor, before any shortcut of the window. Paste is offered while the clipboard
// holds text.
TEST_F(BlockTextEditTest, AsksForItsContextMenuByMouseAndKeyboard) {
    editor.setText(QStringLiteral("one two three"));
    editor.select(4, 7);
    QSignalSpy asked(&editor, &BlockTextEdit::contextMenuRequested);
    mouse(QEvent::MouseButtonPress, pointAt(5), Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, pointAt(5), Qt::RightButton);
    EXPECT_EQ(editor.selectedText(), QStringLiteral("two"));
    // This press has no release, yet it is counted below: the menu is asked for on the press. The
    // click before it counts once, although it had both.
    mouse(QEvent::MouseButtonPress, pointAt(10), Qt::RightButton);
    EXPECT_EQ(editor.selectedText(), QString());
    EXPECT_EQ(editor.cursorPosition(), 10);
    ASSERT_EQ(asked.count(), 2);
    // The signal carries the point for the menu and whether the keyboard asked for it. With the
    // mouse the point is that of the click.
    EXPECT_EQ(asked[1][0].toPointF(), pointAt(10));
    EXPECT_FALSE(asked[1][1].toBool());

    for (const Key& key : {Key{Qt::Key_Menu}, Key{Qt::Key_F10, Qt::ShiftModifier}}) {
        QKeyEvent override(QEvent::ShortcutOverride, key.key, key.modifiers);
        override.ignore();
        QCoreApplication::sendEvent(&editor, &override);
        EXPECT_TRUE(override.isAccepted());
        EXPECT_TRUE(press(key));
    }
    ASSERT_EQ(asked.count(), 4);
    const QRectF cursor = editor.positionToRectangle(10);
    // From the keyboard the menu belongs at the foot of the cursor, so that it does not cover the
    // line.
    EXPECT_EQ(asked[3][0].toPointF(), QPointF(cursor.left(), cursor.bottom()));
    EXPECT_TRUE(asked[3][1].toBool());
    // F10 without Shift is not the editor's key and must be left to others.
    EXPECT_FALSE(press({Qt::Key_F10}));

    QSignalSpy pasteChanged(&editor, &BlockTextEdit::canPasteChanged);
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(editor.canPaste());
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    EXPECT_TRUE(editor.canPaste());
    // Whatever the clipboard held before, going from empty to text is a change, so at least one
    // signal is due.
    EXPECT_GE(pasteChanged.count(), 1);
}

// In a window: a million units pasted scroll the view to the cursor at their end, where a click finds it;
// measuring the blocks above does not move what the view shows; and the view keeps to the end of the text
// when it gets shorter.
TEST_F(BlockTextEditTest, KeepsTheViewOnTheCursorAndTheTextsEndOfAHugePaste) {
    QQuickWindow window;
    window.resize(600, 360);
    BlockTextEdit shown(window.contentItem());
    shown.setSize({600, 360});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    shown.forceActiveFocus();

    QGuiApplication::clipboard()->setText(prose(1'000'000));
    shown.paste();
    // Lets pending events run; the grab that follows makes the window lay out and draw, so that
    // the scroll position is settled before it is read.
    QTest::qWait(20);
    (void)window.grabWindow();

    EXPECT_EQ(shown.length(), 1'000'000);
    EXPECT_EQ(shown.cursorPosition(), 1'000'000);
    // The content's height less the view's is the farthest the view can scroll, that is, the end
    // of the text.
    EXPECT_NEAR(shown.contentY(), shown.contentHeight() - shown.height(), 1);
    const QRectF cursor = shown.positionToRectangle(shown.cursorPosition());
    EXPECT_GE(cursor.top(), 0);
    EXPECT_LE(cursor.bottom(), shown.height());
    // Position to point and back must agree even at the end of a million units, where an error in
    // the height of the blocks above would add up.
    EXPECT_EQ(shown.positionAt(cursor.center().x(), cursor.center().y()), shown.cursorPosition());

    // The blocks above the view are measured while the window is idle; what the view shows stays put.
    shown.setText(prose(1'000'000));
    shown.setCursorPosition(600'000);
    (void)window.grabWindow();
    // The position near the top left corner stands for what the view shows. After the idle time it
    // may differ by 100 units at most, a line or so, although the heights above have changed.
    const int shownFirst = shown.positionAt(20, 10);
    QTest::qWait(1500);
    (void)window.grabWindow();
    EXPECT_NEAR(shown.positionAt(20, 10), shownFirst, 100);
    shown.setCursorPosition(shown.length());
    (void)window.grabWindow();

    // The last space at least 300 units before the end, so the removal takes a few lines from
    // where the view stands.
    const int lastLines = static_cast<int>(shown.text().lastIndexOf(u' ', shown.length() - 300));
    shown.select(shown.length(), lastLines);
    shown.remove(shown.selectionStart(), shown.selectionEnd());
    (void)window.grabWindow();
    EXPECT_NEAR(shown.contentY(), shown.contentHeight() - shown.height(), 1);

    // A paste over the whole of a long text that leaves a few thousand units, narrower than the estimate
    // of their height: the view ends at the text's end, with no empty room below it.
    for (const QString& pasted : {prose(200'000), QStringLiteral("il ").repeated(1'667)}) {
        QGuiApplication::clipboard()->setText(pasted);
        shown.selectAll();
        shown.paste();
        (void)window.grabWindow();
        EXPECT_EQ(shown.length(), pasted.size());
        EXPECT_NEAR(shown.contentY(), shown.contentHeight() - shown.height(), 1) << pasted.size();
        const QRectF end = shown.positionToRectangle(shown.length());
        // The cursor at the text's end must sit just above the bottom padding. The check on the
        // scroll position alone would also pass if the content's height were too large.
        EXPECT_NEAR(end.bottom(), shown.height() - shown.bottomPadding(), 1) << pasted.size();
    }
}

} // namespace
} // namespace keystrel::testing
