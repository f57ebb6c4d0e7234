#pragma once

#include "core/RoundTiming.h"
#include "core/SessionResult.h"
#include "data/albums/AlbumResults.h"
#include "data/records/LanguageProfile.h"
#include "data/records/LocalUser.h"
#include "data/records/TypingRace.h"
#include "data/records/TypingText.h"

#include <optional>

namespace keystrel {

// One run of the user as the practice model hands it over for storing.
struct RaceRecording {
    TypingText text;
    SessionResult result;
    std::optional<RoundTiming> roundTiming; // absent when the round was not completed
    Date startedAt;
    Date finishedAt;
    bool isRanked = false;
    std::optional<Uuid> albumStepID;
    // The id to store the race under, a new one when absent. The practice model names one, so that a run
    // kept while it could not be stored is stored once, however often storing it is tried.
    std::optional<Uuid> raceID;
    // Where the user finished: 2 for a ranked race that the opponent finished first, else 1.
    int64_t position = 1;
};

// What storing a run changed. A timed-out run has no profile, no previous best and no album part, and its
// user is the row as it was.
struct RaceOutcome {
    TypingRace race;
    std::optional<LanguageProfile> profile;
    LocalUser user;
    std::optional<RoundTiming> previousBest;
    bool isPersonalBest = false;
    std::optional<AlbumAttemptOutcome> album;
};

} // namespace keystrel
