/*
 * Times a run sector by sector against a best and a previous run. The constructor fixes both
 * references, each lap() compares one sector and moves the target on, and the last lap also
 * compares the whole run, which is what makes roundTiming() available. A zero time stands for a
 * missing reference.
 */
#include "core/SectorTimer.h"

namespace keystrel {

namespace {

RoundTiming referenceOf(const std::optional<RoundTiming>& timing, size_t sectorCount) {
    // A run with another number of sectors is replaced by zeros, so lap() can index both
    // references without further checks.
    if (timing && timing->sectorTimes.size() == sectorCount) {
        return *timing;
    }
    return RoundTiming{TimeSpan::zero(), std::vector<TimeSpan>(sectorCount)};
}

} // namespace

std::optional<TimingState> timingState(int64_t rawValue) noexcept {
    // Checked before the cast, so no value outside 0 to 3 becomes a state.
    if (rawValue < 0 || rawValue > 3) {
        return std::nullopt;
    }
    return static_cast<TimingState>(rawValue);
}

SectorResult SectorResult::compare(TimeSpan time, TimeSpan best, TimeSpan previous) noexcept {
    const TimeSpan none = TimeSpan::zero();
    if (best == none && previous == none) {
        return {time, -time, TimingState::fastest};
    }
    // With best 9 and previous 12, a time of 8 is fastest by -1, 11 is faster than previous by -1,
    // and 13 is slow by +1.
    if (time < best) {
        return {time, time - best, TimingState::fastest};
    }
    if (time < previous) {
        return {time, time - previous, TimingState::fasterThanPrevious};
    }
    // A time equal to the previous one lands here too, with a difference of zero.
    if (previous != none) {
        return {time, time - previous, TimingState::slow};
    }
    // Only a best run to go by: not beating it is still better than having no previous run.
    return {time, time - best, TimingState::fasterThanPrevious};
}

SectorTimer::SectorTimer(size_t sectorCount, const std::optional<RoundTiming>& best,
                         const std::optional<RoundTiming>& previous)
    : sectorCount_(sectorCount), best_(referenceOf(best, sectorCount)),
      previous_(referenceOf(previous, sectorCount)) {
    if (sectorCount_ > 0 && best_.totalTime != TimeSpan::zero()) {
        targetTime_ = best_.sectorTimes.front();
    }
}

std::optional<SectorResult> SectorTimer::lap(TimeSpan elapsed) {
    const size_t index = sectors_.size();
    // Laps after the last sector change nothing.
    if (index >= sectorCount_) {
        return std::nullopt;
    }
    // `elapsed` counts from the start of the run: laps at 10 and 25 give sectors of 10 and 15.
    const TimeSpan sectorTime = elapsed - lastSectorEnd_;
    lastSectorEnd_ = elapsed;
    const auto result =
        SectorResult::compare(sectorTime, best_.sectorTimes[index], previous_.sectorTimes[index]);
    sectors_.push_back(result);

    // Before the last sector the target is the running sum of the best sector times; from then on the best
    // run's total.
    if (index + 2 < sectorCount_) {
        targetTime_ = targetTime_ + best_.sectorTimes[index + 1];
    } else {
        targetTime_ = best_.totalTime;
    }
    if (index + 1 == sectorCount_) {
        overall_ = SectorResult::compare(elapsed, best_.totalTime, previous_.totalTime);
    }
    return result;
}

std::optional<RoundTiming> SectorTimer::roundTiming() const {
    // Set by the last lap, so an unfinished run gives nothing.
    if (!overall_) {
        return std::nullopt;
    }
    RoundTiming timing{overall_->time, {}};
    timing.sectorTimes.reserve(sectors_.size());
    for (const auto& sector : sectors_) {
        timing.sectorTimes.push_back(sector.time);
    }
    return timing;
}

} // namespace keystrel
