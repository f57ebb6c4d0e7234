/*
 * Finds, creates and stores the texts a user practises on. Random picks read existing rows under a
 * shared condition, while word drills are looked up first and built only when no matching one is
 * stored. Both inserting methods check for a stored row in the same write call that inserts, so
 * repeating a request adds nothing new for a drill of a word without spaces or for a known id.
 */
#include "data/AppDatabase.h"

#include <algorithm>
#include <stdexcept>

namespace keystrel {

namespace {

// The order of the index typingText_pick; the user's own, drill and album texts never qualify.
constexpr const char* pickCondition = "languageCode = ? AND isUserOwned = 0 AND albumId IS NULL AND "
                                      "isDeleted = 0 AND totalWords BETWEEN ? AND ?";

// Counts runs of characters other than the space, so repeated, leading and trailing spaces add
// nothing, and an empty text gives 0.
int64_t piecesBetweenSpaces(std::string_view text) {
    int64_t pieces = 0;
    bool inPiece = false;
    for (const char c : text) {
        if (c == ' ') {
            inPiece = false;
        } else if (!inPiece) {
            inPiece = true;
            ++pieces;
        }
    }
    return pieces;
}

TypingText drillText(const std::string& word, const std::string& languageCode, int64_t repetitions,
                     Date now) {
    std::string content;
    for (int64_t i = 0; i < repetitions; ++i) {
        // The separator goes before each repetition but the first, and the full stop joins the
        // last word: "go" three times is "go go go.", which counts as 3 pieces.
        content += i == 0 ? word : " " + word;
    }
    content += ".";
    TypingText text(Uuid::random(), "Practice \u201c" + word + "\u201d \u00d7" + std::to_string(repetitions),
                    "Keystrel", content, languageCode, {}, {word}, repetitions * 30, true, true, word, 0,
                    false, now, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                    std::nullopt, false);
    // For a word without spaces this equals `repetitions`, the value wordDrillText searches
    // totalWords by.
    text.totalWords = piecesBetweenSpaces(text.text);
    return text;
}

} // namespace

std::optional<TypingText> AppDatabase::randomText(const std::string& languageCode, WordCountRange words,
                                                  const std::optional<Uuid>& avoiding) const {
    return writer().read([&](Connection& db) -> std::optional<TypingText> {
        const std::string base = std::string("SELECT * FROM typingText WHERE ") + pickCondition;
        // The text to avoid is only a preference: when nothing else qualifies, the second query
        // runs without the exclusion and may return that same text.
        if (avoiding) {
            // Arguments are bound by position, so they must follow the placeholders of
            // pickCondition, with the excluded id last.
            if (const auto row = db.row(base + " AND id <> ? ORDER BY RANDOM() LIMIT 1", languageCode,
                                        words.lower, words.upper, *avoiding)) {
                return TypingText::fromRow(*row);
            }
        }
        const auto row = db.row(base + " ORDER BY RANDOM() LIMIT 1", languageCode, words.lower, words.upper);
        if (!row) {
            return std::nullopt;
        }
        return TypingText::fromRow(*row);
    });
}

TypingText AppDatabase::wordDrillText(const std::string& word, const std::string& languageCode,
                                      int64_t repetitions) const {
    if (word.empty() || repetitions < 1) {
        throw std::invalid_argument("A word drill needs a word and at least one repetition");
    }
    const Date createdAt = now();
    return writer().write([&](Connection& db) {
        if (const auto row = db.row("SELECT * FROM typingText WHERE isSingleWordText = 1 AND singleWord = ? "
                                    "AND languageCode = ? AND totalWords = ? LIMIT 1",
                                    word, languageCode, repetitions)) {
            return TypingText::fromRow(*row);
        }
        TypingText text = drillText(word, languageCode, repetitions, createdAt);
        insertRecord(db, text);
        return text;
    });
}

int64_t AppDatabase::insertMissingTexts(const std::vector<TypingText>& texts) const {
    return writer().write([&](Connection& db) {
        int64_t inserted = 0;
        for (const TypingText& text : texts) {
            // An existing row is left as it is, even if its content differs. An id repeated within
            // the list is found on its second turn, so it is inserted and counted once.
            if (db.row("SELECT 1 AS found FROM typingText WHERE id = ?", text.id)) {
                continue;
            }
            insertRecord(db, text);
            ++inserted;
        }
        return inserted;
    });
}

bool AppDatabase::hasTexts(const std::vector<Uuid>& ids) const {
    return writer().read([&](Connection& db) {
        // Stops at the first id without a row; an empty list gives true.
        return std::ranges::all_of(ids, [&](const Uuid& id) {
            return db.row("SELECT 1 AS found FROM typingText WHERE id = ?", id).has_value();
        });
    });
}

std::optional<TypingText> AppDatabase::fetchText(const Uuid& id) const {
    return writer().read([&](Connection& db) { return fetchRecord<TypingText>(db, id); });
}

} // namespace keystrel
