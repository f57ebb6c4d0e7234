/*
 * Tests how TextSync::makeLocalText turns a text from the service into a local one. serverText
 * gives a text that is accepted, and the tests change just the fields they are about. A refused
 * text comes back as no value, not as an exception.
 */
#include "sync/TextSync.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

const std::set<std::string, std::less<>> languages{"en", "de"};

// Sets neither an author nor a creation date, so the first test sees what is filled in for them.
ServerText serverText() {
    ServerText text;
    text.id = Uuid::random();
    text.title = "Rivers";
    text.text = "Water runs down";
    text.languageCode = "en";
    text.timeInSeconds = 30;
    text.sectors = {6};
    text.importantWords = {"Water"};
    return text;
}

TEST(MakeLocalTextTest, CopiesTheServerTextWithLocalDefaults) {
    const Date now = Date(std::chrono::milliseconds(1'700'000'000'000));
    const auto local = TextSync::makeLocalText(serverText(), languages, now);
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->title, "Rivers");
    EXPECT_EQ(local->author, "Unknown");
    EXPECT_EQ(local->allowedTimeInSeconds, 30);
    // Counted from the text: Water, runs and down.
    EXPECT_EQ(local->totalWords, 3);
    EXPECT_EQ(local->sectors, std::vector<int64_t>{6});
    EXPECT_EQ(local->createdAt, now);
    EXPECT_EQ(local->modifiedAt, now);
    EXPECT_FALSE(local->isSingleWordText);
    EXPECT_EQ(local->albumId, std::nullopt);

    ServerText dated = serverText();
    dated.author = "Ana";
    dated.createdAt = Date(std::chrono::milliseconds(1000));
    dated.isForUser = true;
    const auto kept = TextSync::makeLocalText(dated, languages, now);
    EXPECT_EQ(kept->author, "Ana");
    EXPECT_EQ(kept->createdAt, *dated.createdAt);
    // The service's creation date also becomes the modification date, and now is not used.
    EXPECT_EQ(kept->modifiedAt, dated.createdAt);
    EXPECT_TRUE(kept->isUserOwned);
}

TEST(MakeLocalTextTest, RefusesOtherLanguagesAndSingleWordTexts) {
    ServerText french = serverText();
    french.languageCode = "fr";
    EXPECT_EQ(TextSync::makeLocalText(french, languages), std::nullopt);
    // Codes are compared with their case: EN is refused although en is in the set.
    ServerText upper = serverText();
    upper.languageCode = "EN";
    EXPECT_EQ(TextSync::makeLocalText(upper, languages), std::nullopt);
    ServerText drill = serverText();
    // The flag alone causes the refusal, as the language and the text are accepted ones.
    drill.isSingleWord = true;
    EXPECT_EQ(TextSync::makeLocalText(drill, languages), std::nullopt);
}

} // namespace
} // namespace keystrel
