#pragma once

#include "core/RoundTiming.h"
#include "core/TimeSpan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace keystrel {

// How a measured time compares with the best and the previous run.
enum class TimingState : int { noTime = 0, slow = 1, fasterThanPrevious = 2, fastest = 3 };

// The state stored as rawValue; nothing for an integer outside 0 to 3.
[[nodiscard]] std::optional<TimingState> timingState(int64_t rawValue) noexcept;

// A measured time with its gap to the reference that decided its state (negative means faster).
struct SectorResult {
    TimeSpan time;
    TimeSpan difference;
    TimingState state = TimingState::noTime;

    // A zero reference means there is none. Equal times are never faster.
    [[nodiscard]] static SectorResult compare(TimeSpan time, TimeSpan best, TimeSpan previous) noexcept;

    friend bool operator==(const SectorResult&, const SectorResult&) = default;
};

// Times the sectors of one run against the best and the previous run on the same text.
class SectorTimer {
public:
    // A reference timing that is absent or has another number of sectors counts as no reference.
    SectorTimer(size_t sectorCount, const std::optional<RoundTiming>& best,
                const std::optional<RoundTiming>& previous);

    // Closes the current sector at the run's elapsed time; nothing once every sector is closed.
    std::optional<SectorResult> lap(TimeSpan elapsed);

    [[nodiscard]] bool isComplete() const noexcept { return sectors_.size() >= sectorCount_; }
    // The run's timing, once the last sector is closed.
    [[nodiscard]] std::optional<RoundTiming> roundTiming() const;

    [[nodiscard]] size_t sectorCount() const noexcept { return sectorCount_; }
    [[nodiscard]] const RoundTiming& best() const noexcept { return best_; }
    [[nodiscard]] const RoundTiming& previous() const noexcept { return previous_; }
    [[nodiscard]] const std::vector<SectorResult>& sectors() const noexcept { return sectors_; }
    [[nodiscard]] const std::optional<SectorResult>& overall() const noexcept { return overall_; }
    // The elapsed time at which the best run had finished the sector being typed: the time to beat.
    [[nodiscard]] TimeSpan targetTime() const noexcept { return targetTime_; }
    [[nodiscard]] TimeSpan lastSectorEnd() const noexcept { return lastSectorEnd_; }

    friend bool operator==(const SectorTimer&, const SectorTimer&) = default;

private:
    size_t sectorCount_;
    RoundTiming best_;
    RoundTiming previous_;
    std::vector<SectorResult> sectors_;
    std::optional<SectorResult> overall_;
    TimeSpan targetTime_;
    TimeSpan lastSectorEnd_;
};

} // namespace keystrel
