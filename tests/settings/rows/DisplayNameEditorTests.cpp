/*
 * Checks the display name editor from opening a draft to the answer of a scripted account service.
 * save() refuses an invalid draft with a problem, closes the editor without a call if the trimmed
 * name is the current one, and otherwise sends the name and finishes later through the event loop.
 * Editing, saving and the problem text are separate states: the editor can close while a save
 * runs, and a problem can outlast the open editor.
 */
#include "account/session/AccountTestSupport.h"
#include "app/settings/rows/DisplayNameEditor.h"

namespace keystrel {
namespace {

using namespace testing;

constexpr auto namePath = "api/v1/usersprofile/displayname";

class DisplayNameEditorTest : public AccountFixture {
protected:
    void SetUp() override {
        startAndWait();
        editor.setAccount(&model());
    }

    void waitForSave() {
        ASSERT_TRUE(runEventsUntil([&] { return !editor.isSaving(); }));
    }

    DisplayNameEditor editor;
};

TEST_F(DisplayNameEditorTest, AnInvalidNameStaysInTheEditorWithItsProblemAndSendsNothing) {
    // Length is taken after trimming and in visible characters: "  ab  " counts as 2, and so does
    // the joined emoji followed by "x". The last name has 26 + 25 = 51 letters, one too many.
    const std::pair<const char*, const char*> cases[] = {
        {"   \t ", "Display name is required."},
        {"  ab  ", "Display name must be at least 3 characters."},
        {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7x",
         "Display name must be at least 3 characters."},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxy",
         "Display name must be at most 50 characters."},
    };
    editor.beginEditing();
    for (const auto& [name, problem] : cases) {
        editor.setDraft(QString::fromUtf8(name));
        editor.save();
        EXPECT_EQ(editor.problem(), problem) << name;
        EXPECT_TRUE(editor.isEditing());
        EXPECT_FALSE(editor.isSaving());
    }
    EXPECT_EQ(count(namePath), 0U);
}

TEST_F(DisplayNameEditorTest, TheUnchangedNameClosesTheEditorWithoutACall) {
    // The second round pads the name with blanks and tabs, which must not make it count as
    // changed.
    for (const QString& padding : {QString(), QStringLiteral(" \t")}) {
        editor.beginEditing();
        EXPECT_EQ(editor.draft(), model().displayName());
        editor.setDraft(padding + model().displayName() + padding);
        editor.save();
        EXPECT_FALSE(editor.isEditing());
    }
    EXPECT_EQ(count(namePath), 0U);
}

TEST_F(DisplayNameEditorTest, AFailedSaveKeepsTheDraftAndItsTextUntilAnEditCancelOrTheNextAttempt) {
    editor.beginEditing();
    editor.setDraft(QStringLiteral("  Grace Hopper "));
    service.script(namePath, Fault::answer(409, R"({"errorMessage": "That name is taken."})"));
    editor.save();
    EXPECT_TRUE(editor.isSaving());
    editor.save();
    waitForSave();
    EXPECT_EQ(count(namePath), 1U) << "a second save while one runs sends nothing";
    EXPECT_EQ(editor.problem(), "That name is taken.");
    EXPECT_TRUE(editor.isEditing());
    // The draft keeps its blanks: save() works on a trimmed name without writing it back into the
    // editor.
    EXPECT_EQ(editor.draft(), "  Grace Hopper ");

    // Escape and Edit keep the text; typing clears it.
    editor.stopEditing();
    EXPECT_FALSE(editor.isEditing());
    editor.beginEditing();
    EXPECT_EQ(editor.problem(), "That name is taken.");
    editor.setDraft(QStringLiteral("Grace"));
    EXPECT_TRUE(editor.problem().isEmpty());

    // A second attempt clears the text as it starts; its success closes the editor with the new name.
    service.script(namePath, Fault::answer(500, "{}"));
    editor.save();
    waitForSave();
    EXPECT_EQ(editor.problem(), "Something went wrong on our side. Please try again.");
    // The scripted 500 served one request only, so this attempt gets the normal answer and
    // succeeds.
    editor.save();
    EXPECT_TRUE(editor.problem().isEmpty());
    waitForSave();
    EXPECT_FALSE(editor.isEditing());
    EXPECT_TRUE(editor.problem().isEmpty());
    EXPECT_EQ(model().displayName(), "Grace");
    // The body is a bare JSON string with its quotes, not an object.
    EXPECT_EQ(service.requests(namePath).back().body, R"("Grace")");
}

TEST_F(DisplayNameEditorTest, CancelClosesAtOnceAndALateFailureStillShowsBeneathTheRow) {
    editor.beginEditing();
    editor.setDraft(QStringLiteral("Grace"));
    service.script(namePath, Fault::droppedConnection());
    editor.save();
    // Closes the editor but does not call off the request, so the failure still arrives and sets
    // the problem.
    editor.cancel();
    EXPECT_FALSE(editor.isEditing());
    waitForSave();
    EXPECT_EQ(editor.problem(), "You seem to be offline. Check your connection and try again.");
    EXPECT_NE(model().displayName(), "Grace");
    // Unlike stopEditing(), cancel() clears the problem, even with the editor already closed.
    editor.cancel();
    EXPECT_TRUE(editor.problem().isEmpty());
}

TEST_F(DisplayNameEditorTest, AnEndedSessionCannotBeEdited) {
    Account ended = *model().account();
    ended.needsSignIn = true;
    // The editor was attached in SetUp, before this change, so its lock has to follow the model's
    // current account.
    model().setAccount(ended);
    EXPECT_TRUE(editor.isLocked());
    editor.beginEditing();
    EXPECT_FALSE(editor.isEditing());
}

} // namespace
} // namespace keystrel
