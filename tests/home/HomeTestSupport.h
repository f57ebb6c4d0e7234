#pragma once

#include "app/home/model/HomeLocale.h"
#include "data/db/Date.h"

#include <chrono>
#include <map>
#include <string>

namespace keystrel {

// A moment given by its UTC calendar fields.
inline Date utcDate(int year, unsigned month, unsigned day, int hour = 0, int minute = 0) {
    return Date{std::chrono::sys_days{std::chrono::year{year} / month / day}} + std::chrono::hours{hour} +
           std::chrono::minutes{minute};
}

// US English in a zone, with no translations.
inline HomeLocale usEnglish(std::string timeZone = "UTC") {
    return HomeLocale{"en_US", std::move(timeZone), {}};
}

} // namespace keystrel
