/*
 * Follows a draft from validation through saving to what comes after: the stored text, the closed
 * editor, the practice language and the screen. validate() reports issues without storing
 * anything, while save() checks again, because cleaning the content or a text stored in the
 * meantime can still turn down a draft that passed. A refused or failed save stores nothing. The
 * last test covers the option that decides whether a new text is practised at once, by building
 * two worlds on one settings file.
 */
#include "CustomTextsTestSupport.h"

namespace keystrel::testing {
namespace {

class CustomTextSaving : public CustomTextsTest {};

TEST_F(CustomTextSaving, StoresTheTrimmedTitleAndEndsTheEdit) {
    int changes = 0;
    model().setOnChanged([&] { ++changes; });
    model().setPracticeAfterCreation(false);
    // A search left in place could hide the new text, so a successful save has to clear it.
    model().setSearchText(QStringLiteral("anything"));
    const auto written = draft(" \n Morning pages\t\n", fiveWords);
    model().setDraft(written);

    EXPECT_TRUE(model().validate(written).empty());
    EXPECT_TRUE(model().save(written).stored());

    ASSERT_EQ(titles(), std::vector<std::string>{"Morning pages"});
    EXPECT_EQ(model().items()[0].text.text, fiveWords);
    EXPECT_FALSE(model().draft());
    EXPECT_TRUE(model().searchText().isEmpty());
    EXPECT_EQ(changes, 1);
    ASSERT_FALSE(events().empty());
    EXPECT_EQ(events().back(), (std::pair<std::string, std::map<std::string, std::string>>{
                                   "CustomText_Created", {{"Language", "en"}}}));
}

TEST_F(CustomTextSaving, ATitleOfTheSameLanguageIsTakenWhateverItsCaseAndSpaces) {
    world.addText("Morning Pages", fiveWords);
    world.addText("Abend", fiveWords, "de");
    struct Case {
        std::string title;
        std::string language;
        bool taken;
    };
    // The whole title has to match: "Morning" is free although "Morning Pages" exists. The
    // language counts too, so "abend" is taken in German and free in English.
    const std::vector<Case> cases{
        {"morning pages", "en", true}, {"  MORNING PAGES\n", "en", true},
        {"Morning", "en", false},      {"Morning Pages", "de", false},
        {"abend", "de", true},         {"abend", "en", false},
    };
    for (const Case& c : cases) {
        // Three words are too few on purpose, so that every case carries a content issue and the
        // order of the two can be checked.
        const auto issues = model().validate(draft(c.title, "one two three", c.language));
        const bool reported = !issues.empty() && issues.front() == CustomTextIssue::duplicateTitle;
        EXPECT_EQ(reported, c.taken) << c.title << " in " << c.language;
        if (c.taken) {
            // Listed first, before the content's own issues.
            EXPECT_EQ(issues,
                      (std::vector{CustomTextIssue::duplicateTitle, CustomTextIssue::contentTooFewWords}));
        }
    }
}

TEST_F(CustomTextSaving, ATitleWithAnIssueOfItsOwnIsNeverLookedUp) {
    world.addText("Abc", fiveWords);
    int lookups = 0;
    // This lookup calls every title taken, so a duplicate issue would show up at once if a title
    // with another issue reached it.
    const TitleTaken counting = [&](std::string_view, const std::string&) {
        ++lookups;
        return true;
    };
    // These are an empty title, a blank one, one of two characters where three are needed, and one
    // of 101 characters. Each gives exactly one issue.
    for (const std::string& title : std::vector<std::string>{"", "  ", "Ab", std::string(101, 'x')}) {
        const auto issues = validateDraft(draft(title, fiveWords), counting);
        ASSERT_EQ(issues.size(), 1U) << title;
        EXPECT_TRUE(isTitleIssue(issues[0]) && issues[0] != CustomTextIssue::duplicateTitle) << title;
    }
    EXPECT_EQ(lookups, 0);
    // Trimmed, the title is "Abc", three characters long and just long enough, so it is the first
    // to be looked up.
    EXPECT_EQ(validateDraft(draft("  Abc ", fiveWords), counting),
              std::vector{CustomTextIssue::duplicateTitle});
    EXPECT_EQ(lookups, 1);
}

TEST_F(CustomTextSaving, ATitleTakenAtTheInsertionGivesThatIssueAloneAndStoresNothing) {
    const auto written = draft("Evening", fiveWords);
    ASSERT_TRUE(model().validate(written).empty());
    // The clash arises after validation has passed, so only the check made while saving can find
    // it.
    world.addText("EVENING", fiveWords);
    model().setDraft(written);

    EXPECT_EQ(model().save(written), (CustomTextSave{{CustomTextIssue::duplicateTitle}, false}));
    EXPECT_EQ(world.storedCustomTexts(), 1);
    // The draft is still the one written, so the user can change the title and try again.
    EXPECT_EQ(model().draft(), written);
}

TEST_F(CustomTextSaving, AFailingWriteKeepsTheTextInTheOpenEditor) {
    int changes = 0;
    model().setOnChanged([&] { ++changes; });
    model().newDraft();
    CustomTextEditorState editor;
    editor.setModel(&model());
    editor.componentComplete();
    editor.setTitle(QStringLiteral("Evening"));
    editor.setContent(QString::fromUtf8(fiveWords));
    // Writes are refused only after the draft is complete, so the failure comes from the database
    // and not from a field.
    world.refuseWrites();

    editor.create();

    // A failed write has a flag of its own. Neither the invalid content message nor the title's
    // issue may appear, since nothing is wrong with the text.
    EXPECT_TRUE(editor.saveFailed());
    EXPECT_TRUE(editor.invalidContentMessage().isEmpty());
    EXPECT_TRUE(editor.titleIssueMessage().isEmpty());
    ASSERT_TRUE(model().draft());
    EXPECT_EQ(editor.title(), QStringLiteral("Evening"));
    EXPECT_EQ(editor.content(), QString::fromUtf8(fiveWords));
    EXPECT_EQ(world.storedCustomTexts(), 0);
    EXPECT_EQ(changes, 0);
    // Typing again stands for a new try.
    editor.setTitle(QStringLiteral("Evenings"));
    EXPECT_FALSE(editor.saveFailed());
}

TEST_F(CustomTextSaving, ACleanedTextThatNoLongerPassesIsRefusedAsInvalidContent) {
    // Every character of this content is one that the English rules remove.
    const auto written = draft("Greek", "αβγ δεζ ηθι κλμ νξο");
    // Validation judges the content as typed, five words, and finds no issue. save() judges it
    // again after cleaning, when none of the letters are left.
    ASSERT_TRUE(model().validate(written).empty());
    EXPECT_EQ(model().save(written), (CustomTextSave{{CustomTextIssue::invalidContent}, false}));
    EXPECT_EQ(world.storedCustomTexts(), 0);
}

TEST_F(CustomTextSaving, PractisingAfterTheCreationBeginsTheNewTextInItsLanguage) {
    model().setPracticeAfterCreation(true);
    EXPECT_TRUE(model().save(draft("Guten Morgen", "eins zwei drei vier fünf", "de")).stored());
    // The held work has to be delivered before the practice model has its new language and text.
    settle();

    EXPECT_EQ(practice().language().code, "de");
    ASSERT_TRUE(practice().typingText());
    EXPECT_EQ(practice().typingText()->title, "Guten Morgen");
    EXPECT_EQ(practice().mode(), PracticeModel::Mode::practice);
    EXPECT_EQ(world.screens, std::vector{Screen::practice});
    // The language changes as a result of the save, so it must not be recorded as a change made by
    // the user.
    for (const auto& [name, properties] : events()) {
        EXPECT_NE(name, "UserLanguageChanged");
    }
}

TEST_F(CustomTextSaving, WithoutPractisingATextOfAnotherLanguageChangesThePracticeLanguage) {
    world.addText("Schon da", fiveWords, "de");
    model().setPracticeAfterCreation(false);
    EXPECT_TRUE(model().save(draft("Guten Morgen", "eins zwei drei vier fünf", "de")).stored());
    settle();

    EXPECT_EQ(practice().language().code, "de");
    // The practice language changes and the list reloads in German, but no screen is asked for.
    // The new text leads because "Schon da" was stored an hour earlier.
    EXPECT_TRUE(world.screens.empty());
    EXPECT_EQ(model().loadedLanguage(), "de");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Guten Morgen", "Schon da"}));
}

TEST_F(CustomTextSaving, TheOptionIsStoredAtEveryAssignmentAndSurvivesARestart) {
    // The process id keeps test runs going on at the same time from sharing a file, and removing
    // it first clears what an earlier run may have left.
    const QString file = QDir::temp().filePath(
        QStringLiteral("keystrel-texts-%1.ini").arg(QCoreApplication::applicationPid()));
    QFile::remove(file);
    {
        auto stored = std::make_shared<QSettingsPreferences>(file);
        CustomTextsWorld::Options options;
        options.defaults = stored;
        CustomTextsWorld first(options);
        EXPECT_TRUE(first.model->practiceAfterCreation());
        // The option reads as true with nothing stored, and reading it must not write that
        // default.
        EXPECT_FALSE(stored->value(CustomTextsModel::practiceAfterCreationKey));
        // True equals the default but is stored all the same, so an explicit choice can be told
        // from none.
        first.model->setPracticeAfterCreation(true);
        EXPECT_EQ(stored->boolValue(CustomTextsModel::practiceAfterCreationKey), true);
        first.model->setPracticeAfterCreation(false);
    }
    // The first world and its preferences are gone with the block above. Since the default is
    // true, the false read here can only come from the file.
    CustomTextsWorld::Options options;
    options.defaults = std::make_shared<QSettingsPreferences>(file);
    EXPECT_FALSE(CustomTextsWorld(options).model->practiceAfterCreation());
    QFile::remove(file);
}

} // namespace
} // namespace keystrel::testing
