/*
 * Turns run and album data into what the practice page shows, as plain functions without state or
 * Qt. The texts that depend on the locale come from functions the caller passes in. The page calls
 * these afresh when it reads a value, so the same input has to give the same answer.
 */
#include "PageRules.h"

#include "core/TimeSpan.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

StatusClock statusClock(int64_t elapsedTicks, const std::optional<int64_t>& timeLimitTicks, bool timedOut) {
    if (!timeLimitTicks) {
        return {elapsedTicks, false, false};
    }
    // Clamped at zero, so a keystroke after the limit can't show negative time. With a limit of 60
    // s, 51 s elapsed leaves 9 s and is running out; 50 s leaves exactly 10 and isn't.
    const int64_t left = timedOut ? 0 : std::max<int64_t>(0, *timeLimitTicks - elapsedTicks);
    const double seconds = static_cast<double>(left) / static_cast<double>(TimeSpan::ticksPerSecond);
    return {left, true, seconds < 10.0};
}

namespace {

std::string roundedWpm(float wpm) {
    const double rounded = std::round(static_cast<double>(wpm));
    // Checked before the cast, because converting NaN or infinity to an integer is undefined.
    return std::isfinite(rounded) ? std::to_string(static_cast<int64_t>(rounded)) : std::string("0");
}

} // namespace

std::vector<StepChip> albumStepChips(const AlbumRunStep& step, AccuracyText accuracyText,
                                     AttemptCountText attemptCountText) {
    std::vector<StepChip> chips;
    const auto& conditions = step.conditions;
    if (step.state == AlbumRunStep::State::passed) {
        chips.push_back({"checkmark.circle.fill", "Passed", true});
    }
    if (conditions.minimumWpm < 1) {
        chips.push_back({"speedometer", roundedWpm(step.bestWpm) + " WPM", std::nullopt});
    } else {
        // Only the text is rounded; the comparison uses the exact speed. A best of 39.6 against 40
        // reads "40 / +40 WPM" and is not met.
        chips.push_back({"speedometer",
                         roundedWpm(step.bestWpm) + " / +" + std::to_string(conditions.minimumWpm) + " WPM",
                         static_cast<double>(step.bestWpm) >= static_cast<double>(conditions.minimumWpm)});
    }
    // A minimum of zero or less is no condition: the chip shows the best value alone, with `isMet`
    // left empty and not false.
    if (conditions.minimumAccuracy <= 0) {
        chips.push_back({"target", accuracyText(step.bestAccuracy), std::nullopt});
    } else {
        chips.push_back({"target",
                         accuracyText(step.bestAccuracy) + " / +" + accuracyText(conditions.minimumAccuracy),
                         step.bestAccuracy >= conditions.minimumAccuracy});
    }
    if (conditions.minimumAttempts < 1) {
        chips.push_back({"repeat", attemptCountText(step.attemptCount), std::nullopt});
    } else {
        chips.push_back({"repeat",
                         std::to_string(step.attemptCount) + "/" +
                             std::to_string(conditions.minimumAttempts) + " Attempts",
                         step.attemptCount >= conditions.minimumAttempts});
    }
    return chips;
}

std::optional<AttemptBanner> albumAttemptBanner(const std::optional<AlbumAttemptOutcome>& outcome,
                                                const AlbumStepContext& context, bool stepWasOpen) {
    if (!outcome) {
        return std::nullopt;
    }
    // The order ranks the news: completing the album hides the pass that completed it, and a pass
    // hides the call for more attempts.
    if (outcome->completedAlbum) {
        return AttemptBanner{AttemptBanner::Kind::completed, false, std::nullopt};
    }
    if (outcome->passedNow) {
        // Without a next step there is nothing to unlock, so the sequence stays empty.
        return AttemptBanner{AttemptBanner::Kind::passed, outcome->reachedMilestone,
                             context.next ? std::optional(context.next->sequence) : std::nullopt};
    }
    if (stepWasOpen && context.step.state == AlbumRunStep::State::open) {
        return AttemptBanner{AttemptBanner::Kind::moreAttempts, false, std::nullopt};
    }
    return std::nullopt;
}

} // namespace keystrel
