#pragma once

#include "data/db/Date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The text forms of the .NET platform in which the service exchanges durations, speeds and dates, and the
// sector form of the signed race text. Pure functions; none of them fails.
struct DotNetFormat {
    // The decimal text with at least `width` digits, zeros put after the sign: (-5, 3) gives "-005".
    [[nodiscard]] static std::string paddedInteger(int64_t value, int width);

    // [-][d.]hh:mm:ss[.fffffff], the same text as TimeSpan::dotNetText.
    [[nodiscard]] static std::string timeSpanText(int64_t ticks);

    // Reads that form, trimmed of spaces and tabs, with hours below 24 and minutes and seconds below 60;
    // stricter than TimeSpan::parseDotNet, which the engine uses for its own stored texts. None when the
    // text is malformed or the duration does not fit 64 bits.
    [[nodiscard]] static std::optional<int64_t> parseTimeSpan(std::string_view text);

    // The shortest text that reads back as the same 32-bit float, as .NET writes it: "42", "42.5",
    // "1E-05", "3.4028235E+38", "NaN", "∞", "-∞".
    [[nodiscard]] static std::string numberText(float value);

    // yyyy-MM-dd HH:mm:ss in UTC, the fraction of the second dropped.
    [[nodiscard]] static std::string dateText(Date date);

    // "S" hh ":" mm "." sss, where the last field is the whole seconds of the minute in three digits:
    // 65 seconds is "S00:01.005".
    [[nodiscard]] static std::string sectorText(int64_t ticks);
};

} // namespace keystrel
