#pragma once

#include "api/races/RaceUpload.h"
#include "core/JsonWriter.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The states of an album step and of a pass through an album, by the codes that travel in JSON.
enum class AlbumStepState { locked, ongoing, passed };
enum class AlbumRunState { notStarted, active, completed, abandoned };

inline constexpr std::array allAlbumStepStates{AlbumStepState::locked, AlbumStepState::ongoing,
                                               AlbumStepState::passed};
inline constexpr std::array allAlbumRunStates{AlbumRunState::notStarted, AlbumRunState::active,
                                              AlbumRunState::completed, AlbumRunState::abandoned};

// Each state as its code, a JSON integer.
void writeJson(JsonWriter& writer, AlbumStepState state);
void writeJson(JsonWriter& writer, AlbumRunState state);
// Strict, unlike the progress record's lenient reading: throws DecodingError for a value that is not an
// integer or an integer that is not one of the codes.
[[nodiscard]] AlbumStepState decodeAlbumStepState(const nlohmann::json& json);
[[nodiscard]] AlbumRunState decodeAlbumRunState(const nlohmann::json& json);

// The service's view of one album's progress: the run's state and each step's. Read leniently: only a value
// that is not an object throws DecodingError.
struct AlbumProgress {
    // Known by its text's id.
    struct Step {
        Uuid typingTextId;
        AlbumStepState state = AlbumStepState::locked;
        int64_t attemptsCount = 0;
        float bestWpm = 0;
        float bestAccuracy = 0;

        // Throws DecodingError "Not a text id"; every other member falls back.
        [[nodiscard]] static Step decode(const nlohmann::json& json);
        // None where `decode` throws.
        [[nodiscard]] static std::optional<Step> read(const nlohmann::json& json);

        friend bool operator==(const Step&, const Step&) = default;
    };

    // None when "activeRun" is missing or unreadable; `active` when its status is missing or not a code.
    std::optional<AlbumRunState> runState;
    // The steps that read, in order: an unreadable one is left out alone.
    std::vector<Step> steps;

    [[nodiscard]] static AlbumProgress decode(const nlohmann::json& json);

    friend bool operator==(const AlbumProgress&, const AlbumProgress&) = default;
};

// One attempt at an album step as the album sync pushes it, with the step's and the run's state after it.
// The `id` texts go out as the caller gives them (the local ids in lower case); every Uuid field goes out in
// upper case.
struct AlbumAttemptUpload {
    struct Attempt {
        std::string id;
        Uuid albumRunId;
        Uuid stepId;
        Uuid raceId;
        std::optional<std::string> deviceId;
        Date createdAt;
        RaceUpload::SessionSpeed sessionSpeed;
        float accuracy = 0;

        friend bool operator==(const Attempt&, const Attempt&) = default;
    };

    struct Step {
        std::string id;
        Uuid albumRunId;
        Uuid typingTextId;
        std::string typingTextTitle;
        // An `AlbumStepState` code.
        int64_t state = 0;
        int64_t attemptsCount = 0;
        float bestWpm = 0;
        float bestAccuracy = 0;
        std::optional<Date> passedAt;
        std::optional<Date> lastAttemptAt;
        Date createdAt;

        friend bool operator==(const Step&, const Step&) = default;
    };

    struct Run {
        std::string id;
        Uuid albumId;
        int64_t albumVersion = 0;
        // An `AlbumRunState` code.
        int64_t status = 0;
        Date startedAt;
        std::optional<Date> endedAt;
        std::optional<std::string> deviceId;
        Date createdAt;

        friend bool operator==(const Run&, const Run&) = default;
    };

    Uuid albumId;
    Attempt stepAttempt;
    Step stepProgress;
    Run albumRun;

    friend bool operator==(const AlbumAttemptUpload&, const AlbumAttemptUpload&) = default;
};

// The upload as one JSON object, keys in the order above; an absent optional leaves its key out. Throws
// std::invalid_argument for a figure that is not finite or a text that is not UTF-8.
void writeJson(JsonWriter& writer, const AlbumAttemptUpload& upload);

} // namespace keystrel
