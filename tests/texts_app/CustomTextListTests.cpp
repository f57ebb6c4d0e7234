/*
 * Checks the list side of the custom texts model: which texts it loads and in what order, how a
 * search narrows them, and what deleting, highlighting and loading do when the database works or
 * fails. Texts and runs are put straight into the database, so they appear in the model only after
 * load(). Signals, the change callback and recorded events are checked beside the list, because a
 * failed action must leave all of them as they were apart from its failure message.
 */
#include "CustomTextsTestSupport.h"

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;

class CustomTextList : public CustomTextsTest {};

TEST_F(CustomTextList, ListsTheOwnTextsOfThePracticeLanguageHighlightedFirstThenByLatestActivity) {
    world.addText("Old", fiveWords, "en", 24h * 10);
    world.addText("Recent", fiveWords, "en", 1h);
    // Stored twenty days ago, this is the oldest text, yet its run of ten minutes ago puts it
    // ahead of "Recent", stored one hour ago. Activity therefore means the later of storing and
    // running. The German text is absent because the practice language is English.
    const auto practised = world.addText("Practised", fiveWords, "en", 24h * 20);
    world.addText("Deutsch", fiveWords, "de");
    world.addRun(practised, 40, world.now - 10min);
    model().load();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Practised", "Recent", "Old"}));
    EXPECT_EQ(model().loadedLanguage(), "en");

    // Index 2 is "Old", the least active text. Highlighting lifts it above the others, and
    // toggling it again drops it back to its place by activity.
    model().toggleHighlight(model().items()[2]);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Old", "Practised", "Recent"}));
    EXPECT_TRUE(model().items()[0].text.isHighlighted);
    EXPECT_EQ(events().back().first, "CustomText_ToggleHighlighted");
    EXPECT_EQ(events().back().second.at("IsHighlighted"), "True");
    model().toggleHighlight(model().items()[0]);
    EXPECT_EQ(events().back().second.at("IsHighlighted"), "False");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Practised", "Recent", "Old"}));
}

TEST_F(CustomTextList, SearchesTitlesOnlyIgnoringCaseAccentsAndSurroundingSpacesAndTabs) {
    world.addText("Café Notes", "the espresso is strong here", "en", 3h);
    world.addText("Lentil soup", "soften an onion and some carrots", "en", 2h);
    world.addText("Über Mittag", "eins zwei drei vier fünf sechs", "en", 1h);
    model().load();
    struct Case {
        QString search;
        std::vector<std::string> found;
    };
    // Full results come newest first. "espresso" occurs only in a content, so it finds nothing,
    // and a leading line break is not trimmed as spaces and tabs are, so "\ncafe" finds nothing
    // either.
    const std::vector<Case> cases{
        {QStringLiteral(""), {"Über Mittag", "Lentil soup", "Café Notes"}},
        {QStringLiteral("   "), {"Über Mittag", "Lentil soup", "Café Notes"}},
        {QStringLiteral("\t cafe \t"), {"Café Notes"}},
        {QStringLiteral("CAFÉ"), {"Café Notes"}},
        {QStringLiteral("uber"), {"Über Mittag"}},
        {QStringLiteral("espresso"), {}},
        {QStringLiteral("\ncafe"), {}},
        {QStringLiteral("soup "), {"Lentil soup"}},
    };
    for (const Case& c : cases) {
        model().setSearchText(c.search);
        std::vector<std::string> found;
        for (const auto& item : model().visibleItems()) {
            found.push_back(item.text.title);
        }
        EXPECT_EQ(found, c.found) << c.search.toStdString();
        // The values handed to the view must be narrowed by the same search as the model's own
        // items.
        EXPECT_EQ(model().visibleItemValues().size(), static_cast<qsizetype>(c.found.size()));
    }
}

TEST_F(CustomTextList, DeletingRemovesTheItemAtOnceWithoutReloading) {
    int changes = 0;
    model().setOnChanged([&] { ++changes; });
    const auto first = world.addText("First", fiveWords);
    world.addText("Second", fiveWords);
    model().load();
    // Stored after the load: a reload would show it.
    world.addText("Third", fiveWords);
    // Watching starts after the load, so the single signal counted below belongs to the deletion.
    QSignalSpy itemsChanged(&model(), &CustomTextsModel::itemsChanged);

    model().remove(QString::fromStdString(first.id.text()));

    EXPECT_EQ(titles(), std::vector<std::string>{"Second"});
    EXPECT_EQ(itemsChanged.count(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(events().back().first, "CustomText_Deleted");
    EXPECT_TRUE(events().back().second.empty());
}

TEST_F(CustomTextList, AFailedDeletionOrHighlightSaysSoAndKeepsTheList) {
    int changes = 0;
    model().setOnChanged([&] { ++changes; });
    world.addText("Kept", fiveWords);
    model().load();
    // Writes are refused only now, because addText() has to write its text first.
    world.refuseWrites();
    QSignalSpy failures(&model(), &CustomTextsModel::actionFailed);

    // Both calls fail, and each reports its own message, in the order of the calls.
    model().remove(model().items()[0]);
    model().toggleHighlight(model().items()[0]);

    EXPECT_EQ(titles(), std::vector<std::string>{"Kept"});
    // The highlight must not be left switched on in the list when the database did not take it.
    EXPECT_FALSE(model().items()[0].text.isHighlighted);
    ASSERT_EQ(failures.count(), 2);
    EXPECT_EQ(failures[0][0].toString(), QStringLiteral("The text could not be deleted"));
    EXPECT_EQ(failures[1][0].toString(), QStringLiteral("The text could not be highlighted"));
    EXPECT_EQ(changes, 0);
    for (const auto& [name, properties] : events()) {
        EXPECT_NE(name, "CustomText_Deleted");
        EXPECT_NE(name, "CustomText_ToggleHighlighted");
    }
}

TEST_F(CustomTextList, AFailedLoadKeepsTheListAndItsLanguageUntilALoadSucceeds) {
    world.addText("Kept", fiveWords);
    model().load();
    // The first load has to succeed, so that there is a list and a language for the failed one to
    // keep.
    world.breakTextReads();
    QSignalSpy itemsChanged(&model(), &CustomTextsModel::itemsChanged);

    model().load();
    EXPECT_TRUE(model().failedToLoad());
    EXPECT_EQ(titles(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(model().loadedLanguage(), "en");
    // A failed load changes no item, so the view gets no signal to rebuild its rows.
    EXPECT_EQ(itemsChanged.count(), 0);

    world.mendTextReads();
    model().load();
    EXPECT_FALSE(model().failedToLoad());
}

TEST_F(CustomTextList, TheItemValuesCarryTheRowsFigures) {
    const auto text = world.addText("Run twice", "مرحبا بكم في البيت الكبير", "ar");
    // The best speed, 72.5, comes from the oldest run. The newest run has no speed, and lastWpm
    // must be null then instead of falling back to the 40 before it.
    world.addRun(text, 72.5F, world.now - 2h);
    world.addRun(text, 40.0F, world.now - 1h);
    world.addRun(text, std::nullopt, world.now - 30min);
    // The world starts in English, and load() lists the practice language's texts, so the switch
    // has to come first.
    practice().switchLanguage(QStringLiteral("ar"));
    model().load();
    const CustomTextItem item = model().itemValues().value(0);
    EXPECT_EQ(item.title, QStringLiteral("Run twice"));
    EXPECT_TRUE(item.isRightToLeft);
    EXPECT_EQ(item.runs, 3);
    EXPECT_EQ(item.totalWords, 5);
    EXPECT_DOUBLE_EQ(item.bestWpm.toDouble(), 72.5);
    // The last run has no speed of its own.
    EXPECT_TRUE(item.lastWpm.isNull());
    // Looking an item up by its id gives the same value as the list, while a string that is no id
    // gives an invalid item and not an error.
    EXPECT_EQ(model().item(item.id), item);
    EXPECT_FALSE(model().item(QStringLiteral("not an id")).isValid);
}

} // namespace
} // namespace keystrel::testing
