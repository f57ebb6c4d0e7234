#include "core/TypingClock.h"

#include <ctime>

namespace keystrel {

SystemTypingClock& SystemTypingClock::shared() {
    static SystemTypingClock clock;
    return clock;
}

// CLOCK_MONOTONIC does not advance while the machine sleeps, like the uptime clock typing times are
// measured on, and never jumps with the wall clock.
int64_t SystemTypingClock::now() const {
    timespec reading{};
    clock_gettime(CLOCK_MONOTONIC, &reading);
    const auto nanoseconds =
        static_cast<uint64_t>(reading.tv_sec) * 1'000'000'000U + static_cast<uint64_t>(reading.tv_nsec);
    return static_cast<int64_t>(nanoseconds / 100);
}

} // namespace keystrel
