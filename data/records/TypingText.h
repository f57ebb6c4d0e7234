#pragma once

#include "data/db/RecordMapping.h"
#include "data/records/StepConditions.h"

#include <string>
#include <vector>

namespace keystrel {

// One practice text: built-in, pulled from the service, an album text, the user's own or a word drill,
// told apart by its flags and album fields.
struct TypingText {
    static constexpr const char* tableName = "typingText";
    static constexpr std::array primaryKey{"id"};

    struct Columns {
        static constexpr const char* id = "id";
        static constexpr const char* languageCode = "languageCode";
        static constexpr const char* totalWords = "totalWords";
        static constexpr const char* isUserOwned = "isUserOwned";
        static constexpr const char* isSingleWordText = "isSingleWordText";
        static constexpr const char* singleWord = "singleWord";
        static constexpr const char* isDeleted = "isDeleted";
        static constexpr const char* title = "title";
        static constexpr const char* isHighlighted = "isHighlighted";
        static constexpr const char* submittedByUserId = "submittedByUserId";
        static constexpr const char* albumId = "albumId";
        static constexpr const char* albumSequence = "albumSequence";
    };

    // Every field but the two counts, which are derived from `text`.
    TypingText(Uuid id, std::string title, std::string author, std::string text, std::string languageCode,
               std::vector<int64_t> sectors, std::vector<std::string> importantWords,
               int64_t allowedTimeInSeconds, bool isUserOwned, bool isSingleWordText,
               std::optional<std::string> singleWord, int64_t totalSessions, bool isDeleted, Date createdAt,
               bool isHighlighted, std::optional<Uuid> submittedByUserId, std::optional<Date> modifiedAt,
               std::optional<Date> deletedAt, std::optional<Uuid> albumId,
               std::optional<int64_t> albumSequence, std::optional<StepConditions> albumConditions,
               bool isFavorite);

    Uuid id;
    std::string title;
    std::string author;
    std::string text;
    std::string languageCode;
    std::vector<int64_t> sectors; // UTF-16 positions where the second, third ... sector begins
    std::vector<std::string> importantWords;
    int64_t allowedTimeInSeconds = 0;
    int64_t totalWords = 0;
    int64_t charactersCount = 0;
    bool isUserOwned = false;
    bool isSingleWordText = false;
    std::optional<std::string> singleWord;
    int64_t totalSessions = 0;
    bool isDeleted = false;
    Date createdAt;
    bool isHighlighted = false;
    std::optional<Uuid> submittedByUserId;
    std::optional<Date> modifiedAt;
    std::optional<Date> deletedAt;
    std::optional<Uuid> albumId;
    std::optional<int64_t> albumSequence;
    std::optional<StepConditions> albumConditions;
    bool isFavorite = false;

    [[nodiscard]] int64_t sectorCount() const noexcept { return static_cast<int64_t>(sectors.size()) + 1; }

    // Words are the runs of user-perceived characters between single spaces (U+0020); other white space
    // stays inside a word.
    [[nodiscard]] static int64_t countWords(std::string_view text);
    [[nodiscard]] static int64_t countUnits(std::string_view text);

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static TypingText fromRow(const Row& row);

    friend bool operator==(const TypingText&, const TypingText&) = default;
};

} // namespace keystrel
