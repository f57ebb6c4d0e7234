/*
 * Adds, deletes and highlights the user's own texts. Adding and deleting change the text's record
 * and queue a sync item within the same write call, both stamped with the same time. Titles are
 * checked for duplicates in that call too, before anything is inserted.
 */
#include "data/AppDatabase.h"
#include "data/customtexts/UserTextFilter.h"
#include "data/records/SyncQueueItem.h"

namespace keystrel {

// Titles are compared here rather than in SQL, as SQLite's built-in case folding covers only
// ASCII: "École" and "école" must clash. The filter skips deleted texts, so their titles are free
// again. The arguments follow the order of the filter's placeholders, language first.
bool AppDatabase::isCustomTitleTaken(Connection& db, const Uuid& userID, const std::string& title,
                                     const std::string& languageCode) {
    const TitleMatcher matcher(title);
    for (const Row& row :
         db.rows(std::string("SELECT title FROM typingText WHERE ") + userTextFilter, languageCode, userID)) {
        if (matcher.matches(row.get<std::string>("title"))) {
            return true;
        }
    }
    return false;
}

bool AppDatabase::isCustomTitleTaken(const std::string& title, const std::string& languageCode) const {
    return read([&](Connection& db) { return isCustomTitleTaken(db, userID_, title, languageCode); });
}

TypingText AppDatabase::addCustomText(const NewCustomText& text) const {
    return write([&](Connection& db, Date now) {
        // Uses the overload that takes the connection, so the check runs on the connection that
        // does the insert.
        if (isCustomTitleTaken(db, userID_, text.title, text.languageCode)) {
            throw CustomTextError(CustomTextError::Case::duplicateTitle);
        }
        const TypingText stored(Uuid::random(), text.title, "", text.text, text.languageCode, text.sectors,
                                text.importantWords, text.allowedTimeInSeconds, true, false, std::nullopt, 0,
                                false, now, false, userID_, now, std::nullopt, std::nullopt, std::nullopt,
                                std::nullopt, false);
        insertRecord(db, stored);
        enqueueSyncItem(db, userID_, now, stored.id, stored.title, SyncItemType::text,
                        SyncItemAction::create);
        return stored;
    });
}

void AppDatabase::deleteCustomText(const Uuid& textID) const {
    write([&](Connection& db, Date now) {
        auto text = fetchRecord<TypingText>(db, textID);
        // A missing, shipped, drill or already deleted text is silently left alone, so deleting
        // twice queues one removal.
        if (!text || !text->isUserOwned || text->isSingleWordText || text->isDeleted) {
            return;
        }
        // The row stays and is only flagged as deleted; the filter for the user's texts then hides
        // it.
        text->isDeleted = true;
        text->deletedAt = now;
        text->modifiedAt = now;
        updateRecord(db, *text);
        enqueueSyncItem(db, userID_, now, text->id, text->title, SyncItemType::text, SyncItemAction::remove);
    });
}

// Updates the flag and modification time without queueing a sync item. Texts not owned by the user
// are ignored.
void AppDatabase::setCustomTextHighlighted(bool isHighlighted, const Uuid& textID) const {
    write([&](Connection& db, Date now) {
        auto text = fetchRecord<TypingText>(db, textID);
        if (!text || !text->isUserOwned) {
            return;
        }
        text->isHighlighted = isHighlighted;
        text->modifiedAt = now;
        updateRecord(db, *text);
    });
}

} // namespace keystrel
