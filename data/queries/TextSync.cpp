/*
 * Turns queued text changes into a list to push, settles them once the outcome is known, and
 * merges texts pulled from the service. textsToPush hands out queue item ids with the content, and
 * markTextsPushed takes those same ids back; an item handed out is left unsettled until then.
 * Items that need no sending are settled while the list is built, which is why that step is a
 * write.
 */
#include "data/AppDatabase.h"
#include "data/records/SyncQueueItem.h"

#include <unordered_set>

namespace keystrel {

TextsToPush AppDatabase::textsToPush() const {
    const Date moment = now();
    return writer().write([&](Connection& db) {
        const std::vector<SyncQueueItem> items = pendingSyncItems(db, userID(), SyncItemType::text);
        // Gathered in a pass of its own, so that a removal finds its text's create item wherever
        // that stands in the queue.
        std::unordered_set<std::string> created;
        for (const SyncQueueItem& item : items) {
            if (item.action == SyncItemAction::create) {
                created.insert(item.entityId);
            }
        }
        TextsToPush changes;
        for (const SyncQueueItem& item : items) {
            if (!item.id) {
                continue;
            }
            const auto textID = Uuid::parse(item.entityId);
            if (!textID) {
                // It names no text, so no push can ever settle it; left pending it would count forever.
                settleRefusedSyncItem(db, *item.id, moment);
                continue;
            }
            switch (item.action) {
            case SyncItemAction::create:
                if (auto text = fetchRecord<TypingText>(db, *textID)) {
                    changes.texts.push_back({*item.id, std::move(*text)});
                } else {
                    // The text has no row any more, so there is nothing left to send.
                    settleAcceptedSyncItem(db, *item.id);
                }
                break;
            case SyncItemAction::update:
                // Changes after a text's creation are not sent.
                settleAcceptedSyncItem(db, *item.id);
                break;
            case SyncItemAction::remove:
                if (created.contains(item.entityId)) {
                    // The waiting create item carries the text with its deletion mark.
                    settleAcceptedSyncItem(db, *item.id);
                    break;
                }
                const auto text = fetchRecord<TypingText>(db, *textID);
                // The text's own deletion time comes first; the item's time stands in when the row
                // is gone or carries none.
                changes.deletions.push_back(
                    {*item.id, *textID, text && text->deletedAt ? *text->deletedAt : item.modifiedAt});
                break;
            }
        }
        return changes;
    });
}

void AppDatabase::markTextsPushed(const std::vector<int64_t>& accepted,
                                  const std::vector<int64_t>& refused) const {
    const Date moment = now();
    writer().write([&](Connection& db) {
        for (const int64_t id : accepted) {
            settleAcceptedSyncItem(db, id);
        }
        for (const int64_t id : refused) {
            settleRefusedSyncItem(db, id, moment);
        }
    });
}

// Returns only the number of texts created; deletions applied to stored texts are not counted.
int64_t AppDatabase::importPulledTexts(const std::vector<TypingText>& texts) const {
    if (texts.empty()) {
        return 0;
    }
    const Date moment = now();
    return writer().write([&](Connection& db) {
        std::unordered_set<Uuid> seen;
        int64_t inserted = 0;
        for (const TypingText& pulled : texts) {
            // The first copy of an id in the page wins and later ones are skipped.
            if (!seen.insert(pulled.id).second) {
                continue;
            }
            auto stored = fetchRecord<TypingText>(db, pulled.id);
            if (!stored) {
                // A text deleted on the service is never created here.
                if (pulled.isDeleted) {
                    continue;
                }
                TypingText text = pulled;
                // An owned text is filed under the local user's id, while other texts keep the
                // submitter they came with.
                if (text.isUserOwned) {
                    text.submittedByUserId = userID();
                }
                insertRecord(db, text);
                ++inserted;
            } else if (pulled.isDeleted && !stored->isDeleted) {
                // Only the deletion travels; the local content, flags and run count stay.
                const Date deletedAt = pulled.deletedAt.value_or(moment);
                stored->isDeleted = true;
                stored->deletedAt = deletedAt;
                stored->modifiedAt = deletedAt;
                updateRecord(db, *stored);
            }
        }
        return inserted;
    });
}

} // namespace keystrel
