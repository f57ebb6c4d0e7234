#pragma once

#include <chrono>
#include <functional>

namespace keystrel {

// The pace of the starting lights: the time between two lamps, and the wait after the fifth lamp before
// they go out, drawn anew for each start.
struct StartingLightsTiming {
    std::chrono::milliseconds step{1000};
    // Holds no shared state; may be called from any thread.
    std::function<std::chrono::milliseconds()> hold;

    // A one-second step and a hold of 1.000 to 3.999 seconds in whole milliseconds, drawn uniformly.
    [[nodiscard]] static StartingLightsTiming standard();
};

} // namespace keystrel
