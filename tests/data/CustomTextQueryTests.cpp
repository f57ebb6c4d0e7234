/*
 * Exercises the user's own texts: adding, title lookup, listing with race figures, highlighting
 * and soft deletion. The tests act through the database's public calls and then read back the
 * records and the sync queue, since adding and deleting must each leave a queue row. Time comes
 * from the fixture's clock, which moves only with advance(), so stamps can be compared exactly
 * with now(). Rows the public calls wouldn't produce are inserted directly.
 */
#include "QueryFixture.h"

namespace keystrel {
namespace {

using namespace std::chrono_literals;

class CustomTexts : public QueryTest {
protected:
    TypingText add(const std::string& title, const std::string& language = "en") {
        return database->addCustomText({title, "some words", language, {}, {"words"}, 30});
    }

    // Inserts a race directly, without a queue row. The wpm is set again after race() because
    // race() needs a number, while the stored figure may be empty.
    void addRace(const TypingText& text, RaceStatus status, std::optional<float> wpm, Date finishedAt) {
        TypingRace run = race(wpm.value_or(0), 100);
        run.typingTextId = text.id;
        run.status = status;
        run.wpm = wpm;
        run.finishedAt = finishedAt;
        database->write([&](Connection& db, Date) { insertRecord(db, run); });
    }
};

TEST_F(CustomTexts, AddingStoresTheTextWithItsQueueRow) {
    const TypingText text = add("Morning");
    EXPECT_TRUE(text.isUserOwned);
    EXPECT_EQ(text.submittedByUserId, database->userID());
    // Counted from the body "some words".
    EXPECT_EQ(text.totalWords, 2);
    EXPECT_EQ(text.modifiedAt, now());
    EXPECT_EQ(fetch<TypingText>(text.id), text);
    const auto items = queue();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].action, SyncItemAction::create);
    EXPECT_EQ(items[0].itemType, SyncItemType::text);
    EXPECT_EQ(items[0].entityName, "Morning");

    try {
        // Trimmed and lower-cased, this is "morning", the title already stored. The refusal must
        // leave neither a second text nor a second queue row.
        add(" morning\n");
        FAIL() << "a duplicate title was stored";
    } catch (const CustomTextError& error) {
        EXPECT_EQ(error.error(), CustomTextError::Case::duplicateTitle);
    }
    EXPECT_EQ(queue().size(), 1U);
    EXPECT_EQ(database->customTexts("en").size(), 1U);
}

TEST_F(CustomTexts, TheTitleTestIgnoresCaseAndFormButNotAccents) {
    add("Caf\u00e9 \u00dcber"); // precomposed é and Ü
    add("Stra\u00dfe");         // ß lower-cases to itself
    add("\u0130stanbul");       // İ lower-cases to i with a combining dot
    add("Deleted");
    // Removes whichever text the list puts last; the "deleted" case below relies on that being the
    // one added last.
    database->deleteCustomText(database->customTexts("en").back().text.id);
    struct Case {
        const char* title;
        bool taken;
    };
    // Titles match after trimming, lower-casing and bringing composed and decomposed letters to
    // one form. Accents still count, so "Cafe Uber" is free, and ß isn't expanded, so "STRASSE"
    // doesn't match "Straße". An empty title is reported as free.
    const std::vector<Case> cases{
        {"cafe\u0301 u\u0308ber", true}, // decomposed forms
        {"  CAF\u00c9 \u00dcBER \n", true}, {"Cafe Uber", false}, {"STRASSE", false}, {"stra\u00dfe", true},
        {"i\u0307stanbul", true},           {"deleted", false},   {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(database->isCustomTitleTaken(c.title, "en"), c.taken) << c.title;
    }
    EXPECT_FALSE(database->isCustomTitleTaken("Strasse", "de"));
}

TEST_F(CustomTexts, TitlesOfOtherLanguagesOwnersAndKindsAreFree) {
    add("Shared", "de");
    // Neither a text without a user owner nor one owned by another user may block a title or
    // appear in this user's list.
    database->write([&](Connection& db, Date) {
        TypingText pooled = makeText();
        pooled.title = "Pooled";
        insertRecord(db, pooled);
        TypingText someoneElses = makeText();
        someoneElses.title = "Theirs";
        someoneElses.isUserOwned = true;
        someoneElses.submittedByUserId = Uuid::random();
        insertRecord(db, someoneElses);
    });
    EXPECT_FALSE(database->isCustomTitleTaken("Shared", "en"));
    EXPECT_FALSE(database->isCustomTitleTaken("Pooled", "en"));
    EXPECT_FALSE(database->isCustomTitleTaken("Theirs", "en"));
    EXPECT_TRUE(database->customTexts("en").empty());
}

TEST_F(CustomTexts, SummariesCountFinishedRunsAndPutHighlightsFirst) {
    const TypingText quiet = add("Quiet");
    advance(1min);
    const TypingText practised = add("Practised");
    advance(1min);
    const TypingText highlighted = add("Highlighted");
    // Two finished runs count. The timed-out and aborted ones are both faster and later, so
    // counting either would change bestWpm or lastRunAt.
    addRace(practised, RaceStatus::finished, 40, now() - 30s);
    addRace(practised, RaceStatus::finished, std::nullopt, now());
    addRace(practised, RaceStatus::timedOut, 90, now() + 1s);
    addRace(practised, RaceStatus::aborted, 95, now() + 2s);
    advance(1min);
    database->setCustomTextHighlighted(true, highlighted.id);
    // An unknown id must pass without an error and without effect.
    database->setCustomTextHighlighted(true, Uuid::random());

    const auto summaries = database->customTexts("en");
    ASSERT_EQ(summaries.size(), 3U);
    // Highlighted was created at the very moment of Practised's last finished run, so recency
    // alone doesn't put it first; the highlight does.
    EXPECT_EQ(summaries[0].text.id, highlighted.id);
    EXPECT_EQ(summaries[0].text.modifiedAt, now());
    EXPECT_EQ(summaries[1].text.id, practised.id);
    EXPECT_EQ(summaries[1].runs, 2);
    EXPECT_EQ(summaries[1].bestWpm, 40);
    // The latest finished run has no wpm. The result stays empty and doesn't fall back to the
    // earlier 40.
    EXPECT_FALSE(summaries[1].lastWpm);
    // The run ended at the old now(), and the clock has since moved on one minute.
    EXPECT_EQ(summaries[1].lastRunAt, now() - 1min);
    EXPECT_EQ(summaries[2].text.id, quiet.id);
    EXPECT_EQ(summaries[2].runs, 0);
    EXPECT_FALSE(summaries[2].bestWpm);
    // With no finished run, the creation time stands in as the last activity.
    EXPECT_EQ(summaries[2].lastActivity(), quiet.createdAt);
    // Just the three adds: highlighting changes modifiedAt but queues nothing.
    EXPECT_EQ(queue().size(), 3U);
}

TEST_F(CustomTexts, DeletingIsSoftOnceAndOnlyForTheUsersTexts) {
    const TypingText text = add("Gone");
    TypingText pooled = makeText();
    database->write([&](Connection& db, Date) { insertRecord(db, pooled); });
    advance(1s);
    database->deleteCustomText(text.id);
    // The repeat must queue nothing more, and neither may the pooled text or the unknown id: one
    // create and one remove are expected below.
    database->deleteCustomText(text.id);
    database->deleteCustomText(pooled.id);
    database->deleteCustomText(Uuid::random());
    const auto stored = fetch<TypingText>(text.id);
    EXPECT_TRUE(stored->isDeleted);
    EXPECT_EQ(stored->deletedAt, now());
    EXPECT_EQ(fetch<TypingText>(pooled.id), pooled);
    const auto items = queue();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[1].action, SyncItemAction::remove);
    EXPECT_EQ(items[1].entityId, text.id.text());
    EXPECT_TRUE(database->customTexts("en").empty());
    // A deleted text keeps its row but gives its title back.
    EXPECT_FALSE(database->isCustomTitleTaken("Gone", "en"));
}

} // namespace
} // namespace keystrel
