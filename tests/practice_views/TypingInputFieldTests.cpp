/*
 * Checks how TypingInputField takes text from keys and input methods, hands the value to its owner
 * and shows the owner's answer. The fixture needs an active window with the field focused, and
 * installs a change handler that records the value, lets `answer` alter it and, while
 * `keepsAnswer` holds, sets the result back on the field. Input comes by three routes: key presses
 * through the window, key events sent straight to the field, and input method events. Other tests
 * ask the X11 key filter directly, move the focus, use the accessibility interface, or read pixels
 * from a grab of the window.
 */
#include "QuickFixture.h"
#include "field/HardwareKeyboardGuard.h"
#include "field/TypingInputField.h"
#include "signpost/KeystrokeSignpost.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <xcb/xcb.h>

using namespace keystrel;

namespace {

class Field : public QuickFixture {
protected:
    void SetUp() override {
        QuickFixture::SetUp();
        field = place(new TypingInputField, 600, 52);
        // Like the practice model, the owner keeps its answer as the field's value, unless told not to.
        field->setChangeHandler([this](const QString& value) {
            // Recorded before `answer` changes it, so handedOver holds what the field offered, not
            // what came back.
            handedOver.append(value);
            auto shown = answer ? answer(value) : value;
            if (keepsAnswer) {
                // This calls into the field while it is still waiting for the handler's return
                // value, so the field must cope with setValue in the middle of a change.
                field->setValue(shown);
            }
            return shown;
        });
        window->show();
        window->requestActivate();
        // Keys sent to the window go to the item with the active focus, which an item gets only in
        // an active window. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field->forceActiveFocus();
        ASSERT_TRUE(field->hasActiveFocus());
    }

    // A key press as the window system delivers it.
    void press(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Goes in through the window, so the event counts as spontaneous and follows the focus. No
        // release is sent after it.
        QTest::sendKeyEvent(QTest::KeyAction::Press, window.get(), key, text, modifiers);
    }

    // A key press the application posts to itself.
    void post(Qt::Key key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent marks the event as not spontaneous, and it reaches the field whatever has the
        // focus.
        QCoreApplication::sendEvent(field, &event);
    }

    // The preedit is text still being composed, the commit is final text. An empty preedit ends
    // the composition, as in a plain commit.
    void inputMethod(const QString& preedit, const QString& commit) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QCoreApplication::sendEvent(field, &event);
    }

    TypingInputField* field = nullptr;
    QStringList handedOver;
    // Left empty, the handler returns the value unchanged.
    std::function<QString(const QString&)> answer;
    // When false, the handler returns its answer without calling setValue, so the field's value
    // and the answer can differ.
    bool keepsAnswer = true;
};

} // namespace

TEST_F(Field, TakesHardwareKeyPressesOnly) {
    QSignalSpy sounds(field, &TypingInputField::keyDown);
    post(Qt::Key_A, "a");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(sounds.size(), 0);
    press(Qt::Key_A, "a");
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(handedOver, QStringList{"a"});
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds[0][0].toString(), "keystroke");
    // A field that does not enforce takes posted keys too.
    field->setEnforcesVerifiedKeyDown(false);
    post(Qt::Key_B, "b");
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(Field, SoundsEveryKeyPressWithoutCtrlEvenWhenNothingChanges) {
    QSignalSpy sounds(field, &TypingInputField::keyDown);
    press(Qt::Key_Backspace);
    press(Qt::Key_Space, " ");
    press(Qt::Key_Delete);
    press(Qt::Key_Return, "\r");
    press(Qt::Key_Shift);
    press(Qt::Key_V, "\x16", Qt::ControlModifier);
    QStringList heard;
    for (const auto& sound : sounds) {
        heard << sound[0].toString();
    }
    // Six presses give four sounds. Backspace is heard although the field is still empty, and
    // Delete, which finds nothing after the caret, is heard as a backspace.
    EXPECT_EQ(heard, (QStringList{"backspace", "space", "backspace", "keystroke"}));
    // Nothing is pasted, Return types nothing.
    EXPECT_EQ(field->text(), " ");
}

TEST_F(Field, TabTypesATabAndLineBreaksEscapeAndBacktabDoNothing) {
    press(Qt::Key_Tab, "\t");
    press(Qt::Key_Return, "\r");
    press(Qt::Key_Enter, "\r");
    press(Qt::Key_Escape, "\x1b");
    press(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), "\t");
    // Tab and Backtab normally move the focus to another item; in this field it has to stay.
    EXPECT_TRUE(field->hasActiveFocus());
}

TEST_F(Field, SentX11KeyEventsAreDroppedWhileAGuardedFieldHasTheFocus) {
    xcb_key_press_event_t sent{};
    // The X server sets the top bit of the type on events that a client sent, so the type itself
    // is in the lower seven bits: a key press, 2, becomes 0x82.
    sent.response_type = XCB_KEY_PRESS | 0x80;
    xcb_key_press_event_t real{};
    real.response_type = XCB_KEY_PRESS;
    xcb_key_press_event_t sentRelease{};
    sentRelease.response_type = XCB_KEY_RELEASE | 0x80;
    xcb_generic_event_t sentOther{};
    sentOther.response_type = XCB_BUTTON_PRESS | 0x80;
    EXPECT_TRUE(X11SentKeyFilter::drops(&sent, field));
    EXPECT_TRUE(X11SentKeyFilter::drops(&sentRelease, field));
    EXPECT_FALSE(X11SentKeyFilter::drops(&real, field));
    EXPECT_FALSE(X11SentKeyFilter::drops(&sentOther, field));
    // The same sent press passes when the focus object is not a typing field.
    EXPECT_FALSE(X11SentKeyFilter::drops(&sent, window.get()));
    field->setEnforcesVerifiedKeyDown(false);
    EXPECT_FALSE(X11SentKeyFilter::drops(&sent, field));
}

TEST_F(Field, KeyPressesWithCtrlEndAPendingCompositionWhileATypingFieldHasTheFocus) {
    xcb_key_press_event_t withCtrl{};
    withCtrl.response_type = XCB_KEY_PRESS;
    // The state is a set of bits: Control (4) with Shift (1) gives 5, so Control has to be tested
    // as a bit and not by equality.
    withCtrl.state = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
    xcb_key_press_event_t plain{};
    plain.response_type = XCB_KEY_PRESS;
    plain.state = XCB_MOD_MASK_SHIFT;
    xcb_key_release_event_t releaseWithCtrl{};
    releaseWithCtrl.response_type = XCB_KEY_RELEASE;
    releaseWithCtrl.state = XCB_MOD_MASK_CONTROL;
    EXPECT_TRUE(X11SentKeyFilter::endsComposition(&withCtrl, field));
    EXPECT_FALSE(X11SentKeyFilter::endsComposition(&plain, field));
    EXPECT_FALSE(X11SentKeyFilter::endsComposition(&releaseWithCtrl, field));
    EXPECT_FALSE(X11SentKeyFilter::endsComposition(&withCtrl, window.get()));
}

TEST_F(Field, CommitsOfUpToFourCharactersAreTaken) {
    struct Case {
        QString commit;
        QString expected;
    };
    // The limit counts characters as a reader sees them: four decomposed é are eight UTF-16 units
    // and still pass. Five letters are refused whole, not cut to four. The single lam-alef
    // ligature is taken as its two letters.
    for (const auto& [commit, expected] :
         std::vector<Case>{{"é", "é"},
                           {"abcd", "abcd"},
                           {"abcde", ""},
                           {u"e\u0301e\u0301e\u0301e\u0301"_qs, u"e\u0301e\u0301e\u0301e\u0301"_qs},
                           {u"\uFEFB"_qs, u"\u0644\u0627"_qs}}) {
        field->setValue({});
        inputMethod({}, commit);
        EXPECT_EQ(field->text(), expected) << commit.toStdString();
    }
}

TEST_F(Field, CompositionIsShownButNeitherHandedOverNorOverwritten) {
    inputMethod("k", {});
    EXPECT_EQ(field->preedit(), "k");
    EXPECT_TRUE(handedOver.isEmpty());
    // A value set during a composition is not applied, so the commit below lands in an empty field
    // and gives "ka", not "otherka".
    field->setValue("other");
    EXPECT_EQ(field->text(), "");
    inputMethod({}, "ka");
    EXPECT_EQ(field->preedit(), "");
    EXPECT_EQ(field->text(), "ka");
    EXPECT_EQ(handedOver, QStringList{"ka"});
}

TEST_F(Field, ShowsTheOwnersAnswer) {
    // The same answer writes nothing; an empty answer empties the field; a shorter one puts the caret at
    // its end.
    press(Qt::Key_A, "a");
    EXPECT_EQ(field->text(), "a");
    answer = [](const QString&) { return QString(); };
    press(Qt::Key_B, "b");
    EXPECT_EQ(field->text(), "");
    // With "xy" in the field, z typed at the start gives "zxy" and leaves the caret at 1. The
    // answer drops the first unit, so "xy" is shown and the caret moves to its end, 2.
    answer = [](const QString& value) { return value.mid(1); };
    field->setValue("xy");
    press(Qt::Key_Home);
    press(Qt::Key_Z, "z");
    EXPECT_EQ(handedOver.last(), "zxy");
    EXPECT_EQ(field->text(), "xy");
    EXPECT_EQ(field->editor().cursor(), 2);
}

TEST_F(Field, ComparesAnswersUnitByUnitAndWritesTheKeptValueBack) {
    // A decomposed é answered in its composed form is shown composed.
    answer = [](const QString& value) { return value.normalized(QString::NormalizationForm_C); };
    field->setEnforcesVerifiedKeyDown(false);
    post(Qt::Key_E, u"e\u0301"_qs);
    EXPECT_EQ(field->text(), u"\u00E9"_qs);
    // The owner keeps "ab" but answers "" (its session failed on the value): the field shows "ab".
    field->setValue("ab");
    keepsAnswer = false;
    // Unlike the empty answer in the test above, this one is not set as the value, which stays
    // "ab". So the field falls back to "ab", showing neither "abc" nor the empty answer.
    answer = [](const QString&) { return QString(); };
    post(Qt::Key_C, "c");
    EXPECT_EQ(handedOver.last(), "abc");
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(Field, LamAlefKeysTypeTheirTwoLetters) {
    // Each key delivers one ligature character: U+FEFB stands for lam and alef, U+FEF5 for lam and
    // alef with madda. Two presses therefore leave four letters.
    press(Qt::Key_B, u"\uFEFB"_qs);
    press(Qt::Key_B, u"\uFEF5"_qs, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), u"\u0644\u0627\u0644\u0622"_qs);
}

TEST_F(Field, DisabledFieldLetsKeysGoOnAndTakesNoInputMethod) {
    field->setFieldEnabled(false);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // Accepted beforehand, so that false afterwards shows the press was ignored and can go on to
    // other handlers.
    event.setAccepted(true);
    QCoreApplication::sendEvent(field, &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_FALSE(field->inputMethodQuery(Qt::ImEnabled).toBool());
    field->setFieldEnabled(true);
    EXPECT_TRUE(field->inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(Field, FocusRequestsTakeTheFocusOncePerNewValue) {
    auto* other = place(new QQuickItem, 10, 10);
    other->forceActiveFocus();
    ASSERT_FALSE(field->hasActiveFocus());
    // Zero already counts as a new value the first time, so a field without a request must be in a
    // state different from 0. The focus may come only after the call returns, hence the wait.
    field->setFocusRequest(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, 1000));
    other->forceActiveFocus();
    field->setFocusRequest(0);
    // Gives a focus wrongly taken for the repeated value time to arrive before the check.
    QTest::qWait(20);
    EXPECT_FALSE(field->hasActiveFocus());
    field->setFocusRequest(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, 1000));
}

TEST_F(Field, WritingDirectionChangeKeepsFocusAndMovesTheCaretToTheEnd) {
    field->setValue("abc");
    press(Qt::Key_Home);
    field->setRightToLeft(true);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(field->editor().cursor(), 3);
}

TEST_F(Field, AssistiveTechnologyReadsButCannotWrite) {
    auto* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Type here");
    // Must leave the text alone: writing through accessibility would go round the key presses.
    accessible->setText(QAccessible::Value, "pasted");
    EXPECT_EQ(field->text(), "");
    auto* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{"Read the Next Words"});
    // The action's result is read from the description. The fixture gave the field no words to
    // read, so it reports that nothing is left.
    actions->doAction("Read the Next Words");
    EXPECT_EQ(accessible->text(QAccessible::Description), "Nothing left to type");
}

TEST_F(Field, KeyPressesWithCtrlMarkNoKeystroke) {
    QLoggingCategory::setFilterRules(QStringLiteral("keystrel.keystroke.info=true"));
    // The signpost's state is static, so one left open by earlier key presses would spoil the
    // first check. The logging rules are shared by the whole process too and are reset at the end.
    KeystrokeSignpost::end();
    press(Qt::Key_A, "\x01", Qt::ControlModifier);
    EXPECT_FALSE(KeystrokeSignpost::isOpen());
    press(Qt::Key_A, "a");
    EXPECT_TRUE(KeystrokeSignpost::isOpen());
    KeystrokeSignpost::end();
    QLoggingCategory::setFilterRules({});
}

// The field draws a picture of its text and caret only: it must hold all of the text at the side the text
// starts from, and, scrolled, reach across the whole line.
TEST_F(Field, DrawsAllOfItsTextAndCaretInEitherDirection) {
    window->setColor(Qt::white);
    // Returns the rectangle around whatever is not white in the field's area, caret included. It
    // reads image pixels as item units, which agree at a scale factor of 1.
    auto inkOf = [&] {
        const auto image = window->grabWindow();
        QRect ink;
        for (int y = 0; y < 52; ++y) {
            for (int x = 0; x < 600; ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        return ink;
    };
    const struct {
        const char* name;
        bool isRightToLeft;
        QString text;
    } cases[] = {
        {"left to right", false, QStringLiteral("quick brown")},
        {"right to left", true, QStringLiteral("مرحبا بكم")},
        {"scrolled", false, QString(80, u'm')},
    };
    for (const auto& c : cases) {
        field->setRightToLeft(c.isRightToLeft);
        field->setValue(c.text);
        const auto ink = inkOf();
        const auto width = QFontMetricsF(field->font()).horizontalAdvance(c.text);
        ASSERT_FALSE(ink.isEmpty()) << c.name;
        const auto line = field->textRect(QRectF(0, 0, 600, 52));
        // A short text must be as wide as its advance, and one wider than the line must fill the
        // line. The 2 pixels allow for blank edges of the outer glyphs.
        EXPECT_GE(ink.width(), std::min(width, line.width()) - 2) << c.name;
        if (c.isRightToLeft) {
            EXPECT_GE(ink.right(), line.right() - 3) << c.name;
        } else {
            EXPECT_LE(ink.left(), line.left() + 3) << c.name;
        }
    }
}

// Typing begins at the field's leading edge: that is where the caret of an empty field stands, also beside a
// placeholder written the other way (the Arabic interface's placeholder over an English text, and back).
TEST_F(Field, EmptyFieldsCaretStandsWhereTypingBegins) {
    window->setColor(Qt::white);
    const struct {
        const char* name;
        bool isRightToLeft;
        QString placeholder;
    } cases[] = {
        {"left to right", false, QStringLiteral("Type here to start")},
        {"left to right, Arabic placeholder", false, QStringLiteral("اكتب هنا للبدء")},
        {"right to left", true, QStringLiteral("اكتب هنا للبدء")},
        {"right to left, English placeholder", true, QStringLiteral("Type here to start")},
    };
    for (const auto& c : cases) {
        field->setRightToLeft(c.isRightToLeft);
        field->setValue({});
        field->setPlaceholder(c.placeholder);
        const auto image = window->grabWindow();
        // The caret is the one accent-coloured bar; the placeholder is grey.
        std::vector<int> caretColumns;
        // Row 26 is the middle of the 52-pixel field, where it crosses the caret. Grey and white
        // have nearly equal red and blue, so a difference above 60 picks out the accent colour.
        for (int x = 0; x < 600; ++x) {
            const auto colour = image.pixelColor(x, 26);
            if (colour.blue() - colour.red() > 60) {
                caretColumns.push_back(x);
            }
        }
        ASSERT_FALSE(caretColumns.empty()) << c.name;
        const auto line = field->textRect(QRectF(0, 0, 600, 52));
        const qreal edge = c.isRightToLeft ? line.right() : line.left();
        // Columns were collected from left to right, so the first and last are the extremes: with
        // both within 3 pixels of the edge, nothing accent-coloured stands elsewhere in that row.
        EXPECT_NEAR(caretColumns.front(), edge, 3) << c.name;
        EXPECT_NEAR(caretColumns.back(), edge, 3) << c.name;
    }
}
