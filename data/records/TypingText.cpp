/*
 * Builds practice texts, counts their words and UTF-16 units, and maps them to and from database
 * rows. A text made through the constructor gets both counts from its content, while one read by
 * fromRow ends up with the counts stored in its row. Word counting walks the text by
 * user-perceived characters with ICU's break iterator, so a space that carries a combining mark is
 * not taken for a gap.
 */
#include "data/records/TypingText.h"

#include "core/Utf16.h"

#include <memory>
#include <unicode/ubrk.h>

namespace keystrel {

// The counts read this->text because the parameter of the same name has been moved from by then.
// Members are initialised in the order the struct declares them, so `text` must stay declared
// above totalWords and charactersCount.
TypingText::TypingText(Uuid id, std::string title, std::string author, std::string text,
                       std::string languageCode, std::vector<int64_t> sectors,
                       std::vector<std::string> importantWords, int64_t allowedTimeInSeconds,
                       bool isUserOwned, bool isSingleWordText, std::optional<std::string> singleWord,
                       int64_t totalSessions, bool isDeleted, Date createdAt, bool isHighlighted,
                       std::optional<Uuid> submittedByUserId, std::optional<Date> modifiedAt,
                       std::optional<Date> deletedAt, std::optional<Uuid> albumId,
                       std::optional<int64_t> albumSequence, std::optional<StepConditions> albumConditions,
                       bool isFavorite)
    : id(id), title(std::move(title)), author(std::move(author)), text(std::move(text)),
      languageCode(std::move(languageCode)), sectors(std::move(sectors)),
      importantWords(std::move(importantWords)), allowedTimeInSeconds(allowedTimeInSeconds),
      totalWords(countWords(this->text)), charactersCount(countUnits(this->text)), isUserOwned(isUserOwned),
      isSingleWordText(isSingleWordText), singleWord(std::move(singleWord)), totalSessions(totalSessions),
      isDeleted(isDeleted), createdAt(createdAt), isHighlighted(isHighlighted),
      submittedByUserId(submittedByUserId), modifiedAt(modifiedAt), deletedAt(deletedAt), albumId(albumId),
      albumSequence(albumSequence), albumConditions(albumConditions), isFavorite(isFavorite) {}

// Counts UTF-16 code units, the same measure the sector positions use. A character outside the
// Basic Multilingual Plane therefore counts as two.
int64_t TypingText::countUnits(std::string_view text) {
    return static_cast<int64_t>(toUnits(text).size());
}

int64_t TypingText::countWords(std::string_view text) {
    const std::u16string units = toUnits(text);
    if (units.empty()) {
        return 0;
    }
    // ICU functions do nothing when handed a status that already holds a failure, so it must start
    // as U_ZERO_ERROR. The iterator refers to the buffer in `units` without copying it, so `units`
    // has to outlive it and stay unchanged.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> characters(
        ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(units.data()),
                  static_cast<int32_t>(units.size()), &status),
        &ubrk_close);
    // Failing here stops the constructor as well, so no text is created with a made-up word count.
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Splitting a text into characters failed: ") +
                                 u_errorName(status));
    }
    // A word is counted when it begins, so repeated, leading and trailing spaces add nothing. For
    // " ab  c" the count rises at "a" and at "c", which gives 2.
    int64_t words = 0;
    bool inWord = false;
    int32_t start = ubrk_first(characters.get());
    for (int32_t end = ubrk_next(characters.get()); end != UBRK_DONE;
         start = end, end = ubrk_next(characters.get())) {
        // The length test matters: a space followed by a combining mark forms one character of two
        // units, which belongs to a word.
        const bool isSeparator = end - start == 1 && units[static_cast<size_t>(start)] == u' ';
        if (isSeparator) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
    return words;
}

// The sectors and important words are encoded even when the lists are empty, since fromRow reads
// them as required JSON. Only the album conditions may be left without a value.
std::vector<ColumnValue> TypingText::columnValues() const {
    return {{"id", toSql(id)},
            {"title", toSql(title)},
            {"author", toSql(author)},
            {"text", toSql(text)},
            {"languageCode", toSql(languageCode)},
            {"sectors", toSql(encodeStoredJson(sectors))},
            {"importantWords", toSql(encodeStoredJson(importantWords))},
            {"allowedTimeInSeconds", toSql(allowedTimeInSeconds)},
            {"totalWords", toSql(totalWords)},
            {"charactersCount", toSql(charactersCount)},
            {"isUserOwned", toSql(isUserOwned)},
            {"isSingleWordText", toSql(isSingleWordText)},
            {"singleWord", toSql(singleWord)},
            {"totalSessions", toSql(totalSessions)},
            {"isDeleted", toSql(isDeleted)},
            {"createdAt", toSql(createdAt)},
            {"isHighlighted", toSql(isHighlighted)},
            {"submittedByUserId", toSql(submittedByUserId)},
            {"modifiedAt", toSql(modifiedAt)},
            {"deletedAt", toSql(deletedAt)},
            {"albumId", toSql(albumId)},
            {"albumSequence", toSql(albumSequence)},
            {"albumConditions", albumConditions ? toSql(encodeStoredJson(*albumConditions)) : SqlValue{}},
            {"isFavorite", toSql(isFavorite)}};
}

// The arguments are matched by position, and neighbours such as modifiedAt and deletedAt share a
// type, so swapping two of them would still compile.
TypingText TypingText::fromRow(const Row& row) {
    TypingText text(row.get<Uuid>("id"), row.get<std::string>("title"), row.get<std::string>("author"),
                    row.get<std::string>("text"), row.get<std::string>("languageCode"),
                    row.json<std::vector<int64_t>>("sectors"),
                    row.json<std::vector<std::string>>("importantWords"),
                    row.get<int64_t>("allowedTimeInSeconds"), row.get<bool>("isUserOwned"),
                    row.get<bool>("isSingleWordText"), row.optional<std::string>("singleWord"),
                    row.get<int64_t>("totalSessions"), row.get<bool>("isDeleted"), row.get<Date>("createdAt"),
                    row.get<bool>("isHighlighted"), row.optional<Uuid>("submittedByUserId"),
                    row.optional<Date>("modifiedAt"), row.optional<Date>("deletedAt"),
                    row.optional<Uuid>("albumId"), row.optional<int64_t>("albumSequence"),
                    row.optionalJson<StepConditions>("albumConditions"), row.get<bool>("isFavorite"));
    // Replaces the counts the constructor has just derived, so a row reads back with exactly the
    // figures it holds.
    text.totalWords = row.get<int64_t>("totalWords");
    text.charactersCount = row.get<int64_t>("charactersCount");
    return text;
}

} // namespace keystrel
