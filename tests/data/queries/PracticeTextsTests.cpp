/*
 * Checks how practice texts are chosen, made and added, on the fixture's in-memory database.
 * randomText filters stored texts by language and word count and avoids the text just practised,
 * wordDrillText makes or finds the text that repeats one word, and insertMissingTexts adds texts
 * by id. Picks are random, so the tests repeat them or narrow the candidates to a single text.
 */
#include "RaceQueryFixture.h"

namespace keystrel {
namespace {

class PracticeTexts : public RaceQueryFixture {
protected:
    // Builds a text with the given number of one-letter words, so 3 gives "w w w". The count must
    // be at least 1, as the first word is written before the loop. Each call draws a new id, so
    // equal lengths still make different texts.
    TypingText withWords(int64_t words, const std::string& languageCode = "en") {
        std::string content = "w";
        for (int64_t i = 1; i < words; ++i) {
            content += " w";
        }
        return text("T", content, languageCode);
    }
};

TEST_F(PracticeTexts, ARandomTextHasTheLanguageAndALengthInsideTheRange) {
    EXPECT_FALSE(database->randomText("en", WordCountRange::any(), std::nullopt));
    const TypingText five = withWords(5);
    const TypingText ten = withWords(10);
    database->insertMissingTexts({five, ten, withWords(7, "de")});
    for (int i = 0; i < 10; ++i) {
        // Both ends of a range belong to it: {10, 10} finds the ten-word text and {1, 5} the
        // five-word one.
        EXPECT_EQ(database->randomText("en", {10, 10}, std::nullopt)->id, ten.id);
        EXPECT_EQ(database->randomText("en", {1, 5}, std::nullopt)->id, five.id);
    }
    // The German text has 7 words and would fit this range, so an empty result shows that the
    // language is checked as well.
    EXPECT_FALSE(database->randomText("en", {6, 9}, std::nullopt));
    EXPECT_FALSE(database->randomText("fr", WordCountRange::any(), std::nullopt));
}

TEST_F(PracticeTexts, TheTextJustPractisedComesBackOnlyWhenItIsTheOnlyOne) {
    const TypingText first = withWords(5);
    database->insertMissingTexts({first});
    // The excluded text is still returned when nothing else fits, so practice does not run dry
    // with a single text.
    EXPECT_EQ(database->randomText("en", WordCountRange::any(), first.id)->id, first.id);
    const TypingText second = withWords(6);
    database->insertMissingTexts({second});
    // With two candidates, an even pick that ignored the exclusion would pass ten rounds about
    // once in 1024 runs.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(database->randomText("en", WordCountRange::any(), first.id)->id, second.id);
    }
}

TEST_F(PracticeTexts, OwnDrillAlbumAndDeletedTextsAreNeverPicked) {
    TypingText own = withWords(5);
    own.isUserOwned = true;
    TypingText album = withWords(5);
    album.albumId = Uuid::random();
    TypingText deleted = withWords(5);
    deleted.isDeleted = true;
    database->insertMissingTexts({own, album, deleted});
    database->wordDrillText("cat", "en", 5);
    // Four texts fit the language and the range, and each is ruled out for a different reason, so
    // the result is empty.
    EXPECT_FALSE(database->randomText("en", WordCountRange::any(), std::nullopt));
    // A deleted text is still found by its id; the deletion mark matters for picking alone.
    EXPECT_EQ(database->fetchText(deleted.id), deleted);
    EXPECT_FALSE(database->fetchText(Uuid::random()));
}

TEST_F(PracticeTexts, ADrillTextIsMadeOncePerWordLanguageAndCount) {
    const TypingText drill = database->wordDrillText("cat", "en", 3);
    EXPECT_EQ(drill.title, "Practice \u201c"
                           "cat\u201d \u00d7"
                           "3");
    EXPECT_EQ(drill.author, "Keystrel");
    // The word is repeated with single spaces and closed by a full stop: 3 * 3 letters + 2 spaces
    // + 1 stop gives the 12 characters expected below.
    EXPECT_EQ(drill.text, "cat cat cat.");
    EXPECT_EQ(drill.totalWords, 3);
    EXPECT_EQ(drill.charactersCount, 12);
    EXPECT_EQ(drill.allowedTimeInSeconds, 90);
    EXPECT_EQ(drill.importantWords, std::vector<std::string>{"cat"});
    EXPECT_TRUE(drill.isUserOwned);
    EXPECT_TRUE(drill.isSingleWordText);
    EXPECT_EQ(drill.singleWord, "cat");
    EXPECT_EQ(drill.createdAt, clock);
    EXPECT_EQ(database->fetchText(drill.id), drill);

    EXPECT_EQ(database->wordDrillText("cat", "en", 3).id, drill.id);
    EXPECT_EQ(database->wordDrillText("cat", "en", 4).title, "Practice \u201c"
                                                             "cat\u201d \u00d7"
                                                             "4");
    // Words are compared with their case, so "Cat" gets a drill of its own.
    EXPECT_NE(database->wordDrillText("Cat", "en", 3).id, drill.id);
    // The three rows are cat times 3, cat times 4 and Cat times 3; the repeated request added
    // none. Drills also put nothing into the sync queue.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM typingText"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM syncQueue"), 0);
    EXPECT_THROW((void)database->wordDrillText("cat", "en", 0), std::invalid_argument);
}

TEST_F(PracticeTexts, OnlyMissingTextsAreInserted) {
    const TypingText a = withWords(3);
    const TypingText b = withWords(4);
    EXPECT_EQ(database->insertMissingTexts({a, b}), 2);
    EXPECT_EQ(database->insertMissingTexts({a, b}), 0);
    TypingText changed = a;
    changed.title = "Changed";
    TypingText twice = withWords(5);
    TypingText secondCopy = twice;
    secondCopy.title = "Second";
    // The id decides, not the content. The changed text is already stored and the second copy
    // shares its id with the one before it, so one insert remains and the first in the list wins.
    EXPECT_EQ(database->insertMissingTexts({changed, twice, secondCopy}), 1);
    EXPECT_EQ(database->fetchText(a.id)->title, "T");
    EXPECT_EQ(database->fetchText(twice.id)->title, "T");
}

} // namespace
} // namespace keystrel
