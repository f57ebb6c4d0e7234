#include "data/AppDatabase.h"
#include "data/records/SyncQueueItem.h"

#include <algorithm>
#include <map>

namespace keystrel {

namespace {

// The user's own texts of one language: owned, not drills, not deleted, written by this user.
constexpr const char* userTextFilter = "languageCode = ? AND isUserOwned = 1 AND isSingleWordText = 0 AND "
                                       "isDeleted = 0 AND submittedByUserId = ?";

} // namespace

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

std::vector<CustomTextSummary> AppDatabase::customTexts(const std::string& languageCode) const {
    return read([&](Connection& db) {
        std::vector<CustomTextSummary> summaries;
        for (TypingText& text :
             fetchRecords<TypingText>(db, std::string("SELECT * FROM typingText WHERE ") + userTextFilter,
                                      {languageCode, toSql(userID_)})) {
            summaries.push_back({std::move(text), 0, std::nullopt, std::nullopt, std::nullopt});
        }
        if (summaries.empty()) {
            return summaries;
        }
        std::string placeholders;
        std::vector<SqlValue> arguments{toSql(RaceStatus::finished)};
        for (const CustomTextSummary& summary : summaries) {
            placeholders += placeholders.empty() ? "?" : ", ?";
            arguments.push_back(toSql(summary.text.id));
        }
        std::map<Uuid, CustomTextSummary*> byText;
        for (CustomTextSummary& summary : summaries) {
            byText[summary.text.id] = &summary;
        }
        // Latest finish first, so the first race met for a text is its last run.
        for (const Row& row :
             db.fetchAll("SELECT typingTextId, wpm, finishedAt FROM typingRace WHERE status = ? AND "
                         "typingTextId IN (" +
                             placeholders + ") ORDER BY finishedAt DESC",
                         arguments)) {
            CustomTextSummary& summary = *byText.at(row.get<Uuid>("typingTextId"));
            const auto wpm = row.optional<float>("wpm");
            if (summary.runs == 0) {
                summary.lastWpm = wpm;
                summary.lastRunAt = row.optional<Date>("finishedAt");
            }
            ++summary.runs;
            if (wpm && (!summary.bestWpm || *wpm > *summary.bestWpm)) {
                summary.bestWpm = wpm;
            }
        }
        std::stable_sort(summaries.begin(), summaries.end(),
                         [](const CustomTextSummary& a, const CustomTextSummary& b) {
                             if (a.text.isHighlighted != b.text.isHighlighted) {
                                 return a.text.isHighlighted;
                             }
                             return a.lastActivity() > b.lastActivity();
                         });
        return summaries;
    });
}

TypingText AppDatabase::addCustomText(const NewCustomText& text) const {
    return write([&](Connection& db, Date now) {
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
        if (!text || !text->isUserOwned || text->isSingleWordText || text->isDeleted) {
            return;
        }
        text->isDeleted = true;
        text->deletedAt = now;
        text->modifiedAt = now;
        updateRecord(db, *text);
        enqueueSyncItem(db, userID_, now, text->id, text->title, SyncItemType::text, SyncItemAction::remove);
    });
}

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
