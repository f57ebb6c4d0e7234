/*
 * Loads the shipped typing texts, turns them into stored records and adds them to an in-memory
 * database in steps, checking that repeated adding fills only the gaps and that the stored fields
 * match the shipped ones.
 */
#include "data/AppDatabase.h"
#include "data/builtin/BuiltInTexts.h"
#include "data/db/Date.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(BuiltInTexts, AreAddedOnceWithTheirFixedFields) {
    std::vector<std::string> failures;
    const auto content =
        BuiltInContent::load([&](const std::string& sentence) { failures.push_back(sentence); });
    ASSERT_TRUE(failures.empty()) << failures.front();
    const auto texts = typingTexts(content);
    ASSERT_EQ(texts.size(), content.texts.size());

    std::vector<Uuid> ids;
    for (const auto& text : texts) {
        ids.push_back(text.id);
    }
    const auto database = AppDatabase::inMemory(systemNow);
    EXPECT_FALSE(database->hasTexts(ids));
    // One text goes in first, so hasTexts() must stay false until every id is present, and the
    // full insert must count only the remaining size minus one.
    EXPECT_EQ(database->insertMissingTexts({texts.front()}), 1);
    EXPECT_FALSE(database->hasTexts(ids));
    EXPECT_EQ(database->insertMissingTexts(texts), static_cast<int64_t>(texts.size()) - 1);
    EXPECT_TRUE(database->hasTexts(ids));
    EXPECT_EQ(database->insertMissingTexts(texts), 0);

    const auto& shipped = content.texts.front();
    const auto stored = database->fetchText(Uuid{shipped.id});
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->text, shipped.text);
    EXPECT_EQ(stored->sectors, shipped.sectors);
    EXPECT_EQ(stored->importantWords, shipped.importantWords);
    EXPECT_FALSE(stored->isUserOwned);
    EXPECT_FALSE(stored->albumId.has_value());
    EXPECT_EQ(stored->totalSessions, 0);
    // The creation time is a fixed one, not a reading of the systemNow clock.
    EXPECT_EQ(dateText(stored->createdAt), "2024-08-01 00:00:00.000");
}
