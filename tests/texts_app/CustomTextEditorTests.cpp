/*
 * Drives the custom text editor's state through its setters, create() and cancel(), and checks the
 * messages, counts, left-out characters and focus requests it gives back. The draft belongs to the
 * model and outlives any one editor, so the tests read the editor for what is shown and the model
 * for whether an edit is still open. Every test starts with open(), which puts a fresh editor on
 * the model's current draft. Most results are read straight after the call that causes them; the
 * long-content test holds the background work and has to settle it first.
 */
#include "CustomTextsTestSupport.h"

namespace keystrel::testing {
namespace {

// The editor opened on a new draft, as the page presents it.
class EditorSheet : public CustomTextsTest {
protected:
    CustomTextEditorState& open() {
        // A draft that is already open is kept, so a test can prepare one through the model, or
        // call open() again, and get an editor on that same draft.
        if (!model().draft()) {
            model().newDraft();
        }
        // This destroys the editor of an earlier open(), so a reference returned by that call must
        // not be used afterwards.
        editor = std::make_unique<CustomTextEditorState>();
        // The model goes in before componentComplete(), the order in which QML sets up a
        // component: properties first, completion last.
        editor->setModel(&model());
        editor->componentComplete();
        return *editor;
    }

    // Being a member of the derived class, the editor is destroyed before the base's world, which
    // owns the model it points to.
    std::unique_ptr<CustomTextEditorState> editor;
};

TEST_F(EditorSheet, ShowsAFieldsIssueOnceItHoldsACharacterAndEveryIssueAfterCreate) {
    auto& state = open();
    QSignalSpy focus(&state, &CustomTextEditorState::focusRequested);
    EXPECT_EQ(state.initialFocus(), QStringLiteral("title"));
    EXPECT_TRUE(state.titleIssueMessage().isEmpty());
    EXPECT_TRUE(state.contentIssueMessage().isEmpty());

    // One character is enough to bring up the title's own issue, here one against a minimum of
    // three. The content is still empty and stays silent.
    state.setTitle(QStringLiteral("A"));
    EXPECT_EQ(state.titleIssueMessage(), QStringLiteral("Title must be at least 3 characters."));
    EXPECT_TRUE(state.contentIssueMessage().isEmpty());

    // With both fields empty again, create() reports both issues but asks for focus once, on the
    // title as the first field at fault.
    state.setTitle(QString());
    state.create();
    EXPECT_EQ(state.titleIssueMessage(), QStringLiteral("Title is required."));
    EXPECT_EQ(state.contentIssueMessage(), QStringLiteral("Text content is required."));
    ASSERT_EQ(focus.count(), 1);
    EXPECT_EQ(focus[0][0].toString(), QStringLiteral("title"));

    // Each refused create() makes its own focus request. The title passes now, so the second
    // request names the content.
    state.setTitle(QStringLiteral("Fine title"));
    state.create();
    ASSERT_EQ(focus.count(), 2);
    EXPECT_EQ(focus[1][0].toString(), QStringLiteral("content"));
    EXPECT_EQ(world.storedCustomTexts(), 0);
}

TEST_F(EditorSheet, ATakenTitleShowsUnderTheTitleUntilALanguageWithoutItIsPicked) {
    world.addText("Taken", fiveWords);
    auto& state = open();
    state.setTitle(QStringLiteral("taken"));
    EXPECT_EQ(state.titleIssueMessage(),
              QStringLiteral("A text with this title already exists. Please choose a different title."));
    // Titles are compared within one language. The stored text is English, so switching the draft
    // to German frees the title without changing it.
    state.setLanguageCode(QStringLiteral("de"));
    EXPECT_TRUE(state.titleIssueMessage().isEmpty());
}

TEST_F(EditorSheet, TheCountsRowCountsUnitsAgainstTheLimitAndWordsAcrossLineBreaks) {
    auto& state = open();
    // Only a line break separates the two words, so a count that split on spaces alone would give
    // 1.
    state.setContent(QStringLiteral("two\nwords"));
    EXPECT_EQ(state.wordCount(), 2);
    EXPECT_EQ(state.lengthLimit(), 5000);

    // "word " repeated, then one more unit: past the limit only at 5,001.
    const QString atLimit = QStringLiteral("word ").repeated(1000);
    // Five units times 1,000 make exactly 5,000. The trailing space counts towards the length but
    // adds no word, and the limit itself is still allowed.
    state.setContent(atLimit);
    EXPECT_EQ(state.length(), 5000);
    EXPECT_EQ(state.wordCount(), 1000);
    EXPECT_NE(state.contentIssueMessage(), QStringLiteral("Text must be at most 5000 characters."));
    state.setContent(atLimit + QStringLiteral("x"));
    EXPECT_EQ(state.length(), 5001);
    EXPECT_EQ(state.contentIssueMessage(), QStringLiteral("Text must be at most 5000 characters."));
}

TEST_F(EditorSheet, TheLeftOutWarningNamesTheLanguageInTheInterfaceLanguageAndListsTwelveCharactersAtMost) {
    auto& state = open();
    state.setContent(QStringLiteral("Ein Wort mit ß darin steht hier"));
    EXPECT_EQ(state.leftOutCount(), 1);
    EXPECT_EQ(state.leftOutList(), QStringLiteral("ß"));
    EXPECT_EQ(state.leftOutLanguage(), QStringLiteral("English"));

    // The count covers all fifteen letters while the list stops after the twelfth, μ, and ends in
    // an ellipsis for ν, ξ and ο.
    state.setContent(QStringLiteral("αβγδεζηθικλμνξο are fifteen letters"));
    EXPECT_EQ(state.leftOutCount(), 15);
    EXPECT_EQ(state.leftOutList(), QStringLiteral("α β γ δ ε ζ η θ ι κ λ μ …"));

    // Controls, format characters and marks are left out too, the invisible ones written so that they show.
    state.setContent(
        QStringLiteral("one\u0007two\u001B \u200Bthree\u202Efour\u202C x\u0301 \U0001F600 \u00E9"));
    // The eight are five invisible characters, the combining accent, the emoji and é. The emoji
    // takes two UTF-16 units but counts once, and the accent is listed apart from the x it
    // follows.
    EXPECT_EQ(state.leftOutCount(), 8);
    EXPECT_EQ(state.leftOutList(),
              QStringLiteral("U+0007 U+001B U+200B U+202E U+202C \u0301 \U0001F600 \u00E9"));

    state.setLanguageCode(QStringLiteral("ar"));
    // The world lists this language as العربية, so "Arabic" shows that the name follows the
    // interface locale, en_US, and not the language list.
    EXPECT_EQ(state.leftOutLanguage(), QStringLiteral("Arabic"));
    state.setContent(QStringLiteral("مرحبا بكم في البيت الكبير"));
    EXPECT_EQ(state.leftOutCount(), 0);
}

TEST_F(EditorSheet, ASaveIssueGoesWithTheNextChangeOfTheDraft) {
    auto& state = open();
    state.setTitle(QStringLiteral("Greek"));
    // Five Greek words satisfy the field checks, so create() gets as far as the save, which
    // refuses them for an English text.
    state.setContent(QStringLiteral("αβγ δεζ ηθι κλμ νξο"));
    state.create();
    EXPECT_EQ(state.invalidContentMessage(),
              QStringLiteral("Failed to add the text, please make sure to insert a valid content"));
    ASSERT_TRUE(model().draft());
    // The added mark matters only because it makes the draft differ from the one that was refused.
    state.setContent(QStringLiteral("αβγ δεζ ηθι κλμ νξο!"));
    EXPECT_TRUE(state.invalidContentMessage().isEmpty());
}

TEST_F(EditorSheet, ASuccessfulCreateEndsTheEdit) {
    auto& state = open();
    state.setTitle(QStringLiteral("Short story"));
    state.setContent(QString::fromUtf8(fiveWords));
    state.create();
    EXPECT_FALSE(model().draft());
    EXPECT_EQ(world.storedCustomTexts(), 1);
}

TEST_F(EditorSheet, ADuplicateOpensOnItsTitleAnOwnTextWithATitleOnItsContent) {
    const auto source = world.addText("Source", fiveWords);
    model().duplicate(source);
    // Each open() here builds a new editor; the duplicate stays the model's draft across both
    // calls, until setDraft() drops it.
    EXPECT_EQ(open().initialFocus(), QStringLiteral("title"));
    EXPECT_TRUE(open().isDuplicate());
    model().setDraft(std::nullopt);

    auto written = CustomTextDraft::blank("en");
    written.title = "Titled";
    model().setDraft(written);
    EXPECT_EQ(open().initialFocus(), QStringLiteral("content"));
}

TEST_F(EditorSheet, WhatWasTypedSurvivesTheEditorsPageGoingAway) {
    open().setContent(QStringLiteral("typed before leaving"));
    // Destroying the editor leaves the draft in the model, where the next open() finds it. Only
    // cancel() below gives the draft up.
    editor.reset();
    EXPECT_EQ(open().content(), QStringLiteral("typed before leaving"));
    editor->cancel();
    EXPECT_FALSE(model().draft());
}

TEST_F(EditorSheet, ALongContentIsCheckedOnTheWorkerAndOnlyTheLatestIsShown) {
    auto& state = open();
    state.setTitle(QStringLiteral("Long one"));
    work->holding = true;
    // Both contents run to about twice the inline limit: with a limit of 4,000, "ß " 4,000 times
    // and "abc " 2,000 times are 8,000 units each. They differ in words and left-out characters,
    // so the figures below tell which check was shown.
    const QString first = QStringLiteral("ß ").repeated(CustomTextEditorState::inlineCheckLimit);
    const QString second = QStringLiteral("abc ").repeated(CustomTextEditorState::inlineCheckLimit / 2);
    state.setContent(first);
    state.setContent(second);
    // This create() comes while the checks are outstanding. Once they are in, the content proves
    // longer than 5,000 units, so the draft stays open and nothing is stored.
    state.create();
    // One check runs at a time; nothing is shown or saved before the latest content's checks are in.
    EXPECT_EQ(work->heldCount(), 1U);
    EXPECT_TRUE(state.isChecking());
    EXPECT_EQ(state.wordCount(), 0);

    // The first check comes back for an older content and starts the latest one's.
    settle();
    settle();
    EXPECT_FALSE(state.isChecking());
    EXPECT_EQ(state.wordCount(), CustomTextEditorState::inlineCheckLimit / 2);
    EXPECT_EQ(state.leftOutCount(), 0);
    EXPECT_EQ(state.contentIssueMessage(), QStringLiteral("Text must be at most 5000 characters."));
    EXPECT_TRUE(model().draft());
    EXPECT_EQ(world.storedCustomTexts(), 0);
}

} // namespace
} // namespace keystrel::testing
