#pragma once

#include "data/records/Album.h"
#include "data/records/AlbumAttempt.h"
#include "data/records/AlbumRun.h"
#include "data/records/AlbumRunStep.h"
#include "data/records/TypingText.h"

#include <optional>
#include <vector>

namespace keystrel {

// One entry of the kept-albums list: the album with the progress of its current run.
struct KeptAlbum {
    Album album;
    int64_t passed = 0;
    int64_t total = 0; // the current run's steps, or the album's textsCount when there are none
    std::optional<AlbumRun::Status> status;
    std::optional<Date> lastAttemptAt;

    [[nodiscard]] double fraction() const noexcept {
        return total == 0 ? 0.0 : static_cast<double>(passed) / static_cast<double>(total);
    }

    friend bool operator==(const KeptAlbum&, const KeptAlbum&) = default;
};

// One kept album as its details page shows it: the current run and its steps in order.
struct KeptAlbumProgress {
    struct Step {
        AlbumRunStep step;
        bool isFavorite = false;

        friend bool operator==(const Step&, const Step&) = default;
    };

    Album album;
    std::optional<AlbumRun> run;
    std::vector<Step> steps;

    [[nodiscard]] int64_t passedCount() const noexcept;
    // The first open step; the first step when none is open; nothing without steps.
    [[nodiscard]] std::optional<Step> currentStep() const;
    [[nodiscard]] bool isCompleted() const noexcept {
        return run && run->status == AlbumRun::Status::completed;
    }

    friend bool operator==(const KeptAlbumProgress&, const KeptAlbumProgress&) = default;
};

// Figures of one run: of its attempts here, and of those its steps count from another device at their
// step's best; averages are 0 without attempts.
struct AlbumRunStats {
    float averageWpm = 0;
    float bestWpm = 0;
    float averageAccuracy = 0;
    float averageCpm = 0;
    int64_t sessions = 0;
    int64_t textsDone = 0;

    friend bool operator==(const AlbumRunStats&, const AlbumRunStats&) = default;
};

// One album step with what the practice screen needs around it.
struct AlbumStepContext {
    Album album;
    AlbumRunStep step;
    TypingText text;
    std::optional<AlbumRunStep> previous;
    std::optional<AlbumRunStep> next;
    int64_t stepCount = 0;

    friend bool operator==(const AlbumStepContext&, const AlbumStepContext&) = default;
};

// What one recorded attempt changed. `reachedMilestone` is never true together with `completedAlbum`.
struct AlbumAttemptOutcome {
    AlbumRunStep step;
    bool passedNow = false;
    bool completedAlbum = false;
    bool reachedMilestone = false;
    std::string albumTitle;

    friend bool operator==(const AlbumAttemptOutcome&, const AlbumAttemptOutcome&) = default;
};

// One attempt waiting to be pushed, with its step and run as read together.
struct AlbumAttemptToPush {
    int64_t queueID = 0;
    Uuid albumId;
    AlbumAttempt attempt;
    AlbumRunStep step;
    AlbumRun run;

    friend bool operator==(const AlbumAttemptToPush&, const AlbumAttemptToPush&) = default;
};

// The service's progress of one album.
struct RemoteAlbumProgress {
    struct Step {
        Uuid typingTextId;
        bool isPassed = false;
        int64_t attempts = 0;
        float bestWpm = 0;
        float bestAccuracy = 0;

        friend bool operator==(const Step&, const Step&) = default;
    };

    std::optional<AlbumRun::Status> runStatus;
    std::vector<Step> steps;

    friend bool operator==(const RemoteAlbumProgress&, const RemoteAlbumProgress&) = default;
};

} // namespace keystrel
