#pragma once

#include <chrono>

namespace keystrel {

// Time since boot that keeps counting while the computer is suspended (CLOCK_BOOTTIME), the clock of
// BootClockTimer; the monotonic clock behind Qt's timers stands still then.
[[nodiscard]] std::chrono::nanoseconds bootClockNow();

} // namespace keystrel
