#pragma once

#include "data/db/Date.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace keystrel {

// The user's own calendar: Gregorian days and hours in the user's time zone, and dates and numbers
// written for the user's locale. ICU does the work, since the C++ library of GCC 12 has no time zone
// database. One instance serves one thread at a time: copy it to hand it to another thread.
class UserCalendar {
public:
    // ICU's default locale and the host's time zone, both taken from the environment.
    [[nodiscard]] static UserCalendar current();

    // `localeID` in ICU form ("de_DE") or as a language tag ("de-DE"); an unknown time zone is taken as UTC.
    UserCalendar(const std::string& localeID, const std::string& timeZoneID);
    UserCalendar(const UserCalendar& other);
    UserCalendar& operator=(const UserCalendar& other);
    UserCalendar(UserCalendar&&) noexcept;
    UserCalendar& operator=(UserCalendar&&) noexcept;
    ~UserCalendar();

    // Day arithmetic always yields a moment; should ICU refuse one (a moment beyond its calendar's range),
    // the moment comes back unchanged.
    [[nodiscard]] Date startOfDay(Date moment) const;
    [[nodiscard]] Date addDays(Date moment, int days) const;
    // 0 to 23.
    [[nodiscard]] int hour(Date moment) const;
    [[nodiscard]] bool isSameDay(Date first, Date second) const;
    // The calendar days from the day holding `from` to the day holding `to`; negative when `to` lies on an
    // earlier day.
    [[nodiscard]] int64_t daysBetween(Date from, Date to) const;

    // The abbreviated month and the day number in the locale's order, "Mar 5" in English.
    [[nodiscard]] std::string monthDayText(Date moment) const;
    // The moment in the locale's best pattern for an ICU skeleton: "EEE" (Wed), "EEEE" (Wednesday),
    // "MMMMd" (March 5), "EEEEMMMd" (Wednesday, Mar 5).
    [[nodiscard]] std::string dateText(Date moment, const std::string& skeleton) const;
    // The locale's abbreviated weekday names, Sunday first.
    [[nodiscard]] std::array<std::string, 7> shortWeekdaySymbols() const;
    // How long ago or ahead the moment is from `now`, in the largest calendar unit that is not zero, with
    // named days where the language has them: "yesterday", "2 hours ago", "last week", "now".
    [[nodiscard]] std::string relativeText(Date moment, Date now) const;
    // A number with at most that many fraction digits, in the locale's digits and separators.
    [[nodiscard]] std::string numberText(double value, int maximumFractionDigits) const;

    [[nodiscard]] const std::string& localeID() const noexcept { return localeID_; }
    [[nodiscard]] const std::string& timeZoneID() const noexcept { return timeZoneID_; }

private:
    struct Engine;

    std::string localeID_;
    std::string timeZoneID_;
    std::unique_ptr<Engine> engine_;
};

// Dates written with a fixed pattern in the "en_US_POSIX" locale and the Gregorian calendar, so digits
// are always ASCII, in the given time zone: the stored and exported forms, never the user's. One
// instance serves one thread at a time.
class PosixDateFormatter {
public:
    PosixDateFormatter(const std::string& pattern, const std::string& timeZoneID);
    PosixDateFormatter(const PosixDateFormatter&) = delete;
    PosixDateFormatter& operator=(const PosixDateFormatter&) = delete;
    ~PosixDateFormatter();

    [[nodiscard]] std::string text(Date moment) const;

private:
    struct Engine;

    std::unique_ptr<Engine> engine_;
};

} // namespace keystrel
