/*
 * Replays a keystroke log once, in the constructor, into two lists that the queries then search by
 * bisection. A running sum over the operations in time order gives `steps_`, and `records_` is
 * picked out of it. The searches rely on the moments in `steps_` and the progress in `records_`
 * rising strictly.
 */
#include "core/GhostReplay.h"

#include "core/Utf16.h"

#include <algorithm>

namespace keystrel {

GhostReplay::GhostReplay(const std::vector<TypingOperation>& operations) {
    std::vector<const TypingOperation*> ordered;
    ordered.reserve(operations.size());
    for (const auto& operation : operations) {
        ordered.push_back(&operation);
    }
    // Stable, so that operations with the same timestamp are applied in the order of the log.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->timestamp < b->timestamp; });

    int64_t running = 0;
    for (const auto* operation : ordered) {
        const auto units = static_cast<int64_t>(toUnits(operation->character).size());
        running += operation->type == TypingOperationType::write ? units : -units;
        // The wrong units of a mistake count but are never shown: the ghost stays where the run was right
        // until the removal that corrects them.
        if (operation->isError && !operation->character.empty()) {
            continue;
        }
        // Operations at one moment share a step, which keeps the progress after the last of them.
        if (!steps_.empty() && steps_.back().ticks == operation->timestamp) {
            steps_.back().progress = running;
        } else {
            steps_.push_back({operation->timestamp, running});
        }
    }

    for (const auto& step : steps_) {
        // Steps with progress 1, 2, 1, 2, 3 leave the records 1, 2, 3, each with its earliest
        // moment.
        if (records_.empty() || step.progress > records_.back().progress) {
            records_.push_back(step);
        }
    }
}

int64_t GhostReplay::progress(int64_t ticks) const noexcept {
    // Finds the first step after `ticks`, so the one before it is current. With steps at 10 and
    // 20, asking for 20 gives the second and asking for 9 gives 0.
    auto after = std::upper_bound(steps_.begin(), steps_.end(), ticks,
                                  [](int64_t at, const Step& step) { return at < step.ticks; });
    return after == steps_.begin() ? 0 : std::prev(after)->progress;
}

std::optional<int64_t> GhostReplay::ticks(int64_t progress) const noexcept {
    // A progress that was jumped over takes the next higher record: with records 1 and 4, asking
    // for 3 gives the moment of 4.
    auto reached =
        std::lower_bound(records_.begin(), records_.end(), progress,
                         [](const Step& record, int64_t wanted) { return record.progress < wanted; });
    if (reached == records_.end()) {
        return std::nullopt;
    }
    return reached->ticks;
}

} // namespace keystrel
