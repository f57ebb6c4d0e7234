#pragma once

#include "data/db/Date.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace keystrel {

// Dates written from an ICU skeleton ("MMMd", "EEEE") in the order and calendar of the user's locale, in one
// time zone: "UTC" for the statistics' days and months, the user's own zone for moments.
class DateTexts {
public:
    DateTexts(const std::string& locale, const std::string& timeZone, std::string_view skeleton);
    ~DateTexts();
    DateTexts(const DateTexts&) = delete;
    DateTexts& operator=(const DateTexts&) = delete;

    [[nodiscard]] std::string format(Date date) const;

private:
    struct Format;
    std::unique_ptr<Format> format_;
};

// The locale's abbreviated weekday names, Sunday first.
[[nodiscard]] std::array<std::string, 7> shortWeekdaySymbols(const std::string& locale);

// The hour (0 to 23) that the clock shows at `moment` in the time zone.
[[nodiscard]] int localHour(Date moment, const std::string& timeZone);

// The calendar days from the day holding `from` to the day holding `to` in the time zone; negative when
// `to` lies on an earlier day.
[[nodiscard]] int64_t localDaysBetween(Date from, Date to, const std::string& timeZone);

} // namespace keystrel
