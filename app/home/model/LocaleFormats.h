#pragma once

#include "data/db/Date.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace keystrel {

// Whole numbers and ratings written as the user's locale writes them, grouping separators included.
class NumberTexts {
public:
    explicit NumberTexts(const std::string& locale);
    ~NumberTexts();
    NumberTexts(const NumberTexts&) = delete;
    NumberTexts& operator=(const NumberTexts&) = delete;

    [[nodiscard]] std::string whole(int64_t value) const;
    // In the locale's digits without grouping, for the counts inside a sentence ("Week 12").
    [[nodiscard]] std::string digits(int64_t value) const;
    // Always exactly one fraction digit ("4.0").
    [[nodiscard]] std::string oneDecimal(double value) const;

private:
    struct Formats;
    std::unique_ptr<Formats> formats_;
};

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
