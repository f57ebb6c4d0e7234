/*
 * Supplies the standard timing, with a hold drawn at random on each call.
 */
#include "app/practice/model/StartingLightsTiming.h"

#include <random>

namespace keystrel {

StartingLightsTiming StartingLightsTiming::standard() {
    return {std::chrono::milliseconds(1000), [] {
                // One generator per thread, seeded on its first draw, so concurrent calls need no
                // lock.
                thread_local std::mt19937 random{std::random_device{}()};
                std::uniform_int_distribution<int> extra(0, 2999);
                return std::chrono::milliseconds(1000 + extra(random));
            }};
}

} // namespace keystrel
