#pragma once

#include "data/db/Date.h"
#include "data/records/LocalUser.h"

#include <cstdint>

namespace keystrel {

// The day rules every statistic shares. A day is a day of the Gregorian calendar in UTC, whatever the
// user's own time zone, so that a day on screen is the same day as in the data.
namespace Streak {

struct Calendar {
    // 00:00:00 UTC of the day that holds the moment.
    [[nodiscard]] static Date dayStart(Date moment);
    [[nodiscard]] static Date addDays(Date moment, int64_t days);
    // The first day of the month that holds the moment, at 00:00 UTC.
    [[nodiscard]] static Date monthStart(Date moment);
    // A month start moved by whole months.
    [[nodiscard]] static Date addMonths(Date monthStart, int64_t months);
    // The same day a year earlier; 29 February goes back to 28 February.
    [[nodiscard]] static Date yearBefore(Date day);
};

inline constexpr Calendar calendar{};

// The stored day streak while it is alive, that is while the last practice day is today or yesterday at
// the moment; 0 once a whole day has passed without practice, or before any practice.
[[nodiscard]] int64_t current(const LocalUser& user, Date moment);

} // namespace Streak

} // namespace keystrel
