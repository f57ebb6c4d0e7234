/*
 * Exercises the text side of synchronisation: turning queue items into texts and deletions to
 * push, settling them, and merging pulled texts. Building the push also tidies the queue, since
 * items that are superseded or have nothing to send are deleted and unreadable ones are marked
 * failed. Settling goes by queue item id, unlike races, which are settled by race id. Merging lets
 * local content win and takes over only a deletion.
 */
#include "RaceQueryFixture.h"
#include "data/records/SyncQueueItem.h"

namespace keystrel {
namespace {

class TextSync : public RaceQueryFixture {
protected:
    int64_t enqueue(const std::string& entityId, SyncItemAction action, Date modifiedAt) {
        return database->writer().write([&](Connection& db) {
            SyncQueueItem item;
            item.entityId = entityId;
            item.entityName = "Text";
            item.itemType = SyncItemType::text;
            item.action = action;
            item.userId = database->userID();
            item.createdAt = modifiedAt;
            item.modifiedAt = modifiedAt;
            insertRecord(db, item);
            // Inserting fills in the row's id, which the tests later compare with `queueID`.
            return *item.id;
        });
    }

    // Stores the text without queueing anything, so each test controls the queue by itself. A
    // deleted text gets a fixed deletion time of 2 June, distinct from the item dates it is
    // compared with.
    TypingText ownText(bool isDeleted = false) {
        TypingText own = text("Mine", "my own words");
        own.isUserOwned = true;
        own.isDeleted = isDeleted;
        if (isDeleted) {
            own.deletedAt = at(2024, 6, 2);
        }
        database->insertMissingTexts({own});
        return own;
    }
};

TEST_F(TextSync, ATextCreatedAndDeletedBeforeThePushGoesOutOnceWithItsDeletionMark) {
    const TypingText own = ownText(true);
    const int64_t create = enqueue(own.id.text(), SyncItemAction::create, at(2024, 6, 1));
    enqueue(own.id.text(), SyncItemAction::remove, at(2024, 6, 2));
    const TextsToPush changes = database->textsToPush();
    ASSERT_EQ(changes.texts.size(), 1U);
    // The two items collapse into one entry under the id of the create item, and the text itself
    // carries the deletion mark. The remove item is dropped from the queue, so the service is not
    // told twice.
    EXPECT_EQ(changes.texts[0].queueID, create);
    EXPECT_TRUE(changes.texts[0].text.isDeleted);
    EXPECT_TRUE(changes.deletions.empty());
    EXPECT_EQ(queue().size(), 1U);
}

TEST_F(TextSync, ItemsWithNothingToSendAreRemovedAndDeletionsFindTheirTime) {
    const TypingText deleted = ownText(true);
    const Uuid gone = Uuid::random();
    const int64_t deletion = enqueue(deleted.id.text(), SyncItemAction::remove, at(2024, 6, 9));
    const int64_t goneDeletion = enqueue(gone.text(), SyncItemAction::remove, at(2024, 6, 8));
    enqueue(Uuid::random().text(), SyncItemAction::create, at(2024, 6, 8));
    // An update of a deleted text has nothing left to send, just like the create item above whose
    // text does not exist; both rows are removed, leaving the two deletions.
    enqueue(deleted.id.text(), SyncItemAction::update, at(2024, 6, 8));

    const TextsToPush changes = database->textsToPush();
    EXPECT_TRUE(changes.texts.empty());
    ASSERT_EQ(changes.deletions.size(), 2U);
    EXPECT_EQ(changes.deletions[0].queueID, deletion);
    // The stored text's own deletion time is preferred to the item's 9 June. For `gone` there is
    // no text to ask, so the item's `modifiedAt` of 8 June is used instead.
    EXPECT_EQ(changes.deletions[0].deletedAt, at(2024, 6, 2));
    EXPECT_EQ(changes.deletions[1].textID, gone);
    EXPECT_EQ(changes.deletions[1].queueID, goneDeletion);
    EXPECT_EQ(changes.deletions[1].deletedAt, at(2024, 6, 8));
    EXPECT_EQ(queue().size(), 2U);
}

TEST_F(TextSync, AnItemThatNamesNoTextIsMarkedFailed) {
    const int64_t broken = enqueue("not-a-uuid", SyncItemAction::create, at(2024, 6, 1));
    const TextsToPush changes = database->textsToPush();
    EXPECT_TRUE(changes.texts.empty());
    EXPECT_TRUE(changes.deletions.empty());
    ASSERT_EQ(queue().size(), 1U);
    // The row is kept as failed rather than deleted, but no longer counts as pending.
    EXPECT_EQ(queue()[0].id, broken);
    EXPECT_EQ(queue()[0].status, SyncItemStatus::failed);
    EXPECT_EQ(database->pendingChangeCount(), 0);
}

TEST_F(TextSync, SettlingDeletesAcceptedItemsAndFailsRefusedOnes) {
    const TypingText own = ownText();
    const int64_t accepted = enqueue(own.id.text(), SyncItemAction::create, at(2024, 6, 1));
    const int64_t refused = enqueue(Uuid::random().text(), SyncItemAction::remove, at(2024, 6, 1));
    clock = at(2024, 6, 20);
    // The ids 999 and 998 match no queue row and are passed over.
    database->markTextsPushed({accepted, 999}, {refused, 998});
    const auto items = queue();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].status, SyncItemStatus::failed);
    EXPECT_EQ(items[0].modifiedAt, clock);
    // A refused deletion is not offered again on the next push.
    EXPECT_EQ(database->textsToPush().deletions.size(), 0U);
}

TEST_F(TextSync, PulledTextsAreMergedWithoutOverwritingLocalOnes) {
    EXPECT_EQ(database->importPulledTexts({}), 0);
    const TypingText local = ownText();
    TypingText changedThere = local;
    changedThere.title = "Renamed there";
    TypingText deletedThere = text("Deleted there", "a b");
    deletedThere.isDeleted = true;
    TypingText fromOtherDevice = text("Mine elsewhere", "c d");
    fromOtherDevice.isUserOwned = true;
    fromOtherDevice.submittedByUserId = Uuid::random();
    TypingText firstCopy = text("First copy", "e f");
    TypingText secondCopy = firstCopy;
    secondCopy.title = "Second copy";

    EXPECT_EQ(
        database->importPulledTexts({changedThere, deletedThere, fromOtherDevice, firstCopy, secondCopy}), 2);
    EXPECT_EQ(database->fetchText(local.id), local);
    EXPECT_FALSE(database->fetchText(deletedThere.id));
    // The submitter is replaced by the local user for a user-owned text.
    EXPECT_EQ(database->fetchText(fromOtherDevice.id)->submittedByUserId, database->userID());
    EXPECT_EQ(database->fetchText(firstCopy.id)->title, "First copy");
}

TEST_F(TextSync, ADeletionOnTheServiceMarksTheLocalTextDeleted) {
    const TypingText local = ownText();
    TypingText deletedThere = local;
    deletedThere.isDeleted = true;
    // Without a deletion time from the service, the import falls back to `clock`.
    deletedThere.deletedAt.reset();
    deletedThere.title = "Not taken";
    clock = at(2024, 6, 21);
    // The result counts newly stored texts, so marking an existing one as deleted gives 0.
    EXPECT_EQ(database->importPulledTexts({deletedThere}), 0);
    // Only the deletion mark and the two times change; the service's title is ignored.
    TypingText expected = local;
    expected.isDeleted = true;
    expected.deletedAt = clock;
    expected.modifiedAt = clock;
    EXPECT_EQ(database->fetchText(local.id), expected);

    // A text already deleted is left alone, so a later deletion time does not replace the first.
    deletedThere.deletedAt = at(2024, 6, 30);
    database->importPulledTexts({deletedThere});
    EXPECT_EQ(database->fetchText(local.id), expected);
}

} // namespace
} // namespace keystrel
