#pragma once

#include "core/KeystrokeRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace keystrel {

// The progress an earlier run had made through its text at each moment, replayed from its keystroke log so
// that a ghost runner can race the user.
class GhostReplay {
public:
    struct Step {
        // Ticks since the start of the earlier run.
        int64_t ticks = 0;
        // UTF-16 units of the text in place: units written minus units removed.
        int64_t progress = 0;

        friend bool operator==(const Step&, const Step&) = default;
    };

    GhostReplay() = default;
    explicit GhostReplay(const std::vector<TypingOperation>& operations);

    [[nodiscard]] bool isEmpty() const noexcept { return steps_.empty(); }
    // The progress at a moment: that of the last step at or before it, 0 before the first.
    [[nodiscard]] int64_t progress(int64_t ticks) const noexcept;
    // The moment the earlier run first had the given progress in place; nothing when it never did.
    [[nodiscard]] std::optional<int64_t> ticks(int64_t progress) const noexcept;

    // One step per distinct moment, in time order.
    [[nodiscard]] const std::vector<Step>& steps() const noexcept { return steps_; }
    // The steps at which the progress rose above every earlier step's.
    [[nodiscard]] const std::vector<Step>& records() const noexcept { return records_; }

    friend bool operator==(const GhostReplay&, const GhostReplay&) = default;

private:
    std::vector<Step> steps_;
    std::vector<Step> records_;
};

} // namespace keystrel
