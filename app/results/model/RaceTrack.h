#pragma once

#include "api/ranked/BestRun.h"
#include "core/GhostReplay.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// One runner of the race track: the user, the ghost of an earlier attempt or a ranked opponent.
struct Racer {
    std::string name;
    // Absent when unknown; never empty when made from a best run.
    std::optional<std::string> countryCode;
    std::optional<std::string> pictureURL;
    // Whole words per minute; also picks the tyre of the racer's avatar.
    int64_t wpm = 0;
    std::optional<std::string> avatarID;

    // The racer of a ranked race's best run, its speed rounded half away from zero (a speed that is not
    // finite gives 0, one beyond the integers the nearest bound).
    [[nodiscard]] static Racer fromBestRun(const BestRun::Racer& racer);

    friend bool operator==(const Racer&, const Racer&) = default;
};

// The lanes of the current run.
struct RaceTrack {
    // The run replayed against the user.
    struct Ghost {
        // Absent for the user's own earlier attempt.
        std::optional<Racer> racer;
        GhostReplay replay;
        float wpm = 0;

        friend bool operator==(const Ghost&, const Ghost&) = default;
    };

    // The finish line: the UTF-16 length of the run's shaped text.
    int64_t length = 0;
    std::optional<Ghost> ghost;

    // Where a user who finished at `typistFinishTicks` of the run places: 2 when the ghost reached the
    // finish line strictly before, else 1 (no ghost, one that never finishes, or a tie).
    [[nodiscard]] int finishingPlace(int64_t typistFinishTicks) const;

    friend bool operator==(const RaceTrack&, const RaceTrack&) = default;
};

// A ghost's replay fixed at one moment of the current run, and the keyframes of its runner.
struct TrackMotion {
    struct Point {
        // Seconds since the start of the replayed run.
        double time = 0;
        // Points from the start of the lane.
        double x = 0;

        friend bool operator==(const Point&, const Point&) = default;
    };

    GhostReplay replay;
    int64_t length = 0;
    // The current run's elapsed ticks when the motion was made: where the present lies in the replay.
    int64_t atTicks = 0;

    // The whole replay as keyframes for a lane of `travel` points: the runner stands between keystrokes
    // and glides for `glide` seconds after each one that sets a new highest progress, a keystroke during a
    // glide starting the next glide from where the runner is. Nothing when there is nothing to draw: no
    // length, no steps, or no step with progress. Ticks below 0 count as 0; a glide that is not a positive
    // number counts as 0, so the runner jumps.
    [[nodiscard]] std::optional<std::vector<Point>> points(double travel, double glide) const;

    friend bool operator==(const TrackMotion&, const TrackMotion&) = default;
};

} // namespace keystrel
