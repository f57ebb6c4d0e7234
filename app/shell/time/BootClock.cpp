/*
 * Joins both parts of the kernel's boot time: 2 s and 5 ns give 2000000005 ns.
 */
#include "BootClock.h"

#include <time.h>

namespace keystrel {

std::chrono::nanoseconds bootClockNow() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace keystrel
