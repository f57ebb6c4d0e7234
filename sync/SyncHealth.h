#pragma once

namespace keystrel {

// How each direction of a synchroniser's pass went. A direction fails when the pass logged an error for it
// (a refused text, album attempt or reward included; refused races are counted apart, as the push that
// settled them went through); a cancellation is no failure, and a direction with nothing to do runs clean.
struct SyncHealth {
    enum class Outcome { notRun, clean, failed };

    Outcome pull = Outcome::notRun;
    Outcome push = Outcome::notRun;

    // A later pass's outcome of a direction replaces this one's; a direction it did not run keeps its own.
    SyncHealth& operator+=(const SyncHealth& later) {
        if (later.pull != Outcome::notRun) {
            pull = later.pull;
        }
        if (later.push != Outcome::notRun) {
            push = later.push;
        }
        return *this;
    }

    [[nodiscard]] static Outcome outcome(bool failed) { return failed ? Outcome::failed : Outcome::clean; }

    friend bool operator==(const SyncHealth&, const SyncHealth&) = default;
};

// The report of a synchroniser whose runs count nothing: how each direction went.
struct SyncHealthReport {
    SyncHealth health;

    SyncHealthReport& operator+=(const SyncHealthReport& later) {
        health += later.health;
        return *this;
    }
    friend bool operator==(const SyncHealthReport&, const SyncHealthReport&) = default;
};

} // namespace keystrel
