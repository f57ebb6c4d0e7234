#pragma once

#include "core/SectorTimer.h"
#include "core/SessionAnalysis.h"
#include "core/TypingClock.h"
#include "core/TypingSession.h"
#include "core/Utf16.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace keystrel::testing {

// A run typed through the real typing session on a hand-set clock: every box value is handed over after
// its own pause, as the typing field would after each keystroke.
class ScriptedRun {
public:
    static constexpr int64_t millisecond = TimeSpan::ticksPerMillisecond;

    explicit ScriptedRun(std::string text, TypingSessionConfiguration configuration = {})
        : text_(std::move(text)), session_(text_, clock_, configuration) {
        session_.start();
    }

    // One keystroke: the whole box value after it, `pause` ticks after the one before.
    ScriptedRun& key(const std::string& box, int64_t pause) {
        clock_.advance(pause);
        const ProgressResult progress = session_.input(box);
        box_ = progress.boxValue;
        if (progress.result) {
            result_ = *progress.result;
        }
        return *this;
    }

    // Types `typed` one character after the other onto the box, `pause` ticks apart; the first character
    // comes `firstPause` ticks after the last keystroke (the hesitation before a word).
    ScriptedRun& type(const std::string& typed, int64_t pause, int64_t firstPause) {
        for (size_t i = 0; i < typed.size();) {
            size_t length = 1;
            while (i + length < typed.size() &&
                   (static_cast<unsigned char>(typed[i + length]) & 0xC0) == 0x80) {
                ++length;
            }
            key(box_ + typed.substr(i, length), i == 0 ? firstPause : pause);
            i += length;
        }
        return *this;
    }
    ScriptedRun& type(const std::string& typed, int64_t pause) { return type(typed, pause, pause); }

    ScriptedRun& backspace(int64_t pause) {
        std::u16string units = toUnits(box_);
        if (!units.empty()) {
            units.pop_back();
        }
        return key(toText(units), pause);
    }

    // The session's result: the one that completed the text, or a stop (as a time-out ends a run).
    [[nodiscard]] SessionResult result() {
        if (!result_) {
            result_ = session_.finish(false);
        }
        return *result_;
    }

    [[nodiscard]] SessionAnalysis analysis() {
        return SessionAnalyzer::analyze(text_, result().operations, true);
    }

    [[nodiscard]] int64_t now() const { return clock_.now(); }

private:
    std::string text_;
    ManualTypingClock clock_;
    TypingSession session_;
    std::string box_;
    std::optional<SessionResult> result_;
};

// A sector timer lapped at the given elapsed times, as the practice model laps it while a run is typed.
inline SectorTimer lappedTimer(size_t sectorCount, const std::optional<RoundTiming>& best,
                               const std::optional<RoundTiming>& previous,
                               const std::vector<TimeSpan>& laps) {
    SectorTimer timer(sectorCount, best, previous);
    for (TimeSpan elapsed : laps) {
        timer.lap(elapsed);
    }
    return timer;
}

} // namespace keystrel::testing
