/*
 * Turns calendar parts into a UTC moment by adding hours, minutes and seconds to midnight of the
 * given day.
 */
#pragma once

#include "data/db/Date.h"

#include <chrono>

namespace keystrel {

// A moment given in UTC.
inline Date utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    return Date{std::chrono::sys_days{std::chrono::year{year} / month / day}} + std::chrono::hours{hour} +
           std::chrono::minutes{minute} + std::chrono::seconds{second};
}

} // namespace keystrel
