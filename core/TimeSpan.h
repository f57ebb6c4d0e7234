#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// A signed count of 100-nanosecond ticks, the unit of the service's durations.
struct TimeSpan {
    static constexpr int64_t ticksPerMillisecond = 10'000;
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t ticksPerMinute = 600'000'000;
    static constexpr int64_t ticksPerHour = 36'000'000'000;
    static constexpr int64_t ticksPerDay = 864'000'000'000;

    int64_t ticks = 0;

    [[nodiscard]] static constexpr TimeSpan zero() noexcept { return TimeSpan{0}; }

    // Rounds half away from zero; a value that is not finite or does not fit the tick range gives nothing.
    [[nodiscard]] static std::optional<TimeSpan> fromMilliseconds(double milliseconds) noexcept;
    [[nodiscard]] static std::optional<TimeSpan> fromSeconds(double seconds) noexcept;
    [[nodiscard]] static std::optional<TimeSpan> fromMinutes(double minutes) noexcept;

    [[nodiscard]] double totalMilliseconds() const noexcept { return static_cast<double>(ticks) / 10000.0; }
    [[nodiscard]] double totalSeconds() const noexcept { return static_cast<double>(ticks) / 10000000.0; }
    [[nodiscard]] double totalMinutes() const noexcept { return static_cast<double>(ticks) / 600000000.0; }

    // The .NET constant format [-][d.]hh:mm:ss[.fffffff].
    [[nodiscard]] static std::string dotNetText(TimeSpan span);
    [[nodiscard]] static std::optional<TimeSpan> parseDotNet(std::string_view text);

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) noexcept = default;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) noexcept;
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) noexcept;
    friend TimeSpan operator-(TimeSpan a) noexcept;
};

// JSON form: one string in the .NET text form. A non-string is a type mismatch; a string that does not
// parse is data corruption with the description "Not a .NET TimeSpan: <text>" (both as DecodingError).
void to_json(nlohmann::json& json, const TimeSpan& span);
void from_json(const nlohmann::json& json, TimeSpan& span);

} // namespace keystrel

template <> struct std::hash<keystrel::TimeSpan> {
    size_t operator()(keystrel::TimeSpan span) const noexcept { return std::hash<int64_t>{}(span.ticks); }
};
