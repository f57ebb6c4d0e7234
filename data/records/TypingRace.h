#pragma once

#include "core/KeystrokeRecords.h"
#include "core/RoundTiming.h"
#include "data/db/RecordMapping.h"

#include <string>
#include <vector>

namespace keystrel {

// How a stored run stands or ended. Runs recorded on this device are finished or timedOut; the other
// cases come only with races imported from the service.
enum class RaceStatus : int64_t {
    waitingPlayers = 0,
    starting = 1,
    running = 2,
    finished = 3,
    aborted = 4,
    timedOut = 5
};

[[nodiscard]] std::optional<RaceStatus> raceStatusFromRaw(int64_t raw);

// One run over a text with its figures, keystroke log, mistakes, word speeds, sector times and sync state.
// The text's title, content and counts are copies taken at the time of the run.
struct TypingRace {
    static constexpr const char* tableName = "typingRace";
    static constexpr std::array primaryKey{"id"};

    struct Columns {
        static constexpr const char* id = "id";
        static constexpr const char* typingTextId = "typingTextId";
        static constexpr const char* userId = "userId";
        static constexpr const char* languageCode = "languageCode";
        static constexpr const char* isOffline = "isOffline";
        static constexpr const char* status = "status";
        static constexpr const char* finishedAt = "finishedAt";
        static constexpr const char* createdAt = "createdAt";
        static constexpr const char* wpm = "wpm";
        static constexpr const char* cpm = "cpm";
        static constexpr const char* accuracy = "accuracy";
        static constexpr const char* totalTimeTicks = "totalTimeTicks";
        static constexpr const char* roundTiming = "roundTiming";
        static constexpr const char* textTitle = "textTitle";
        static constexpr const char* textContent = "textContent";
        static constexpr const char* textCharactersCount = "textCharactersCount";
        static constexpr const char* operations = "operations";
    };

    Uuid id;
    Uuid typingTextId;
    Uuid userId;
    std::string languageCode;
    bool isOffline = true; // a practice run; false for a ranked race
    RaceStatus status = RaceStatus::finished;
    std::string textTitle;
    std::string textContent;
    int64_t textCharactersCount = 0;
    int64_t textTotalWords = 0;
    Date createdAt;
    std::optional<Date> startedAt;
    std::optional<Date> finishedAt;
    std::optional<float> wpm;
    std::optional<float> cpm;
    std::optional<float> maxWpm;
    std::optional<float> maxCpm;
    std::optional<float> minWpm;
    std::optional<float> minCpm;
    std::optional<float> accuracy;
    std::optional<int64_t> totalTimeTicks;
    std::optional<RoundTiming> roundTiming;
    std::optional<std::vector<WordSpeed>> wordsSpeed;
    std::optional<std::vector<TypingOperation>> operations;
    std::optional<std::vector<Mistake>> mistakes;
    std::optional<int64_t> position;
    std::string signature; // always stored empty: an upload is signed when it is sent
    bool isSynced = false;
    std::optional<Date> syncDate;
    bool isStatsProcessed = false;

    [[nodiscard]] std::vector<ColumnValue> columnValues() const;
    [[nodiscard]] static TypingRace fromRow(const Row& row);

    friend bool operator==(const TypingRace&, const TypingRace&) = default;
};

} // namespace keystrel
