/*
 * Builds the list of the user's texts in one language, each with the figures of its finished runs.
 * The texts are fetched first, then one query per text gathers its figures, and the finished list
 * is sorted in memory.
 */
#include "data/AppDatabase.h"
#include "data/customtexts/UserTextFilter.h"

#include <algorithm>

namespace keystrel {

namespace {

// The figures of one text's finished runs; the index "typingRace_textRuns" answers it without reading a run.
constexpr const char* figuresQuery =
    "SELECT COUNT(*) AS runs, MAX(wpm) AS bestWpm, MAX(finishedAt) AS lastRunAt, "
    "(SELECT wpm FROM typingRace WHERE typingTextId = ?1 AND status = ?2 ORDER BY finishedAt DESC LIMIT 1) "
    "AS lastWpm FROM typingRace WHERE typingTextId = ?1 AND status = ?2";

} // namespace

std::vector<CustomTextSummary> AppDatabase::customTexts(const std::string& languageCode) const {
    return read([&](Connection& db) {
        std::vector<CustomTextSummary> summaries;
        for (TypingText& text :
             fetchRecords<TypingText>(db, std::string("SELECT * FROM typingText WHERE ") + userTextFilter,
                                      {languageCode, toSql(userID_)})) {
            // An aggregate without GROUP BY yields exactly one row, so the dereference holds even
            // for a text never run: the count is 0 and the other figures are null. The numbered
            // placeholders are each used twice but bound once.
            const Row figures = *db.row(figuresQuery, text.id, RaceStatus::finished);
            summaries.push_back({std::move(text), figures.get<int64_t>("runs"),
                                 figures.optional<float>("bestWpm"), figures.optional<float>("lastWpm"),
                                 figures.optional<Date>("lastRunAt")});
        }
        // Highlighted texts come first, then the latest activity. A text never run counts from its
        // creation, so one created on Wednesday precedes one last run on Tuesday. Ties keep the
        // query's order.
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

} // namespace keystrel
