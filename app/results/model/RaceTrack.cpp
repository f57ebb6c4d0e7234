/*
 * Turns a ranked best run into a racer, a finish time into a place, and a ghost's replay into
 * keyframes for its runner. The keyframes come from one pass over the steps, which carries the
 * glide under way from one step to the next. Place and keyframes both measure progress against the
 * run's length.
 */
#include "app/results/model/RaceTrack.h"

#include "core/CheckedCast.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

Racer Racer::fromBestRun(const BestRun::Racer& racer) {
    return Racer{.name = racer.displayName,
                 .countryCode = racer.countryCode.empty() ? std::nullopt : std::optional(racer.countryCode),
                 .pictureURL = racer.profilePicture,
                 .wpm = saturatingInt64(std::round(static_cast<double>(racer.wpm))),
                 .avatarID = racer.avatarId};
}

std::optional<std::vector<TrackMotion::Point>> TrackMotion::points(double travel, double glide) const {
    const auto& steps = replay.steps();
    const bool advances =
        std::any_of(steps.begin(), steps.end(), [](const auto& step) { return step.progress > 0; });
    if (length <= 0 || !advances) {
        return std::nullopt;
    }
    const double glideSeconds = glide > 0 ? glide : 0;
    std::vector<Point> keyframes{{0, 0}};
    int64_t highest = 0;
    double lastAdvance = 0;
    double glideEnd = 0;
    double from = 0;
    double to = 0;
    // With length 10, travel 100 and glide 1, progress 5 at 1 s and 10 at 1.5 s give (0, 0), (1,
    // 0), (1.5, 25) and (2.5, 100).
    for (const auto& step : steps) {
        if (step.progress <= highest) {
            continue;
        }
        const double moment = static_cast<double>(std::max<int64_t>(step.ticks, 0)) / 10'000'000.0;
        // A step inside a glide starts from the interpolated position. The second test sends an
        // empty glide down this branch, which keeps the other one from dividing by zero.
        if (moment >= glideEnd || glideEnd <= lastAdvance) {
            // Marks where the runner came to rest, so that it stands still until this step.
            if (glideEnd > keyframes.back().time) {
                keyframes.push_back({glideEnd, to});
            }
            from = to;
        } else {
            from += (moment - lastAdvance) / (glideEnd - lastAdvance) * (to - from);
        }
        if (moment > keyframes.back().time) {
            keyframes.push_back({moment, from});
        }
        highest = step.progress;
        lastAdvance = moment;
        glideEnd = moment + glideSeconds;
        to = std::min(1.0, static_cast<double>(step.progress) / static_cast<double>(length)) * travel;
    }
    keyframes.push_back({glideEnd, to});
    return keyframes;
}

int RaceTrack::finishingPlace(int64_t typistFinishTicks) const {
    const auto ghostFinish = ghost ? ghost->replay.ticks(length) : std::nullopt;
    return ghostFinish && *ghostFinish < typistFinishTicks ? 2 : 1;
}

} // namespace keystrel
