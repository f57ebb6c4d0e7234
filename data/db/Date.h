#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// A moment in UTC at the precision the database keeps: whole milliseconds.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

// The clock of every time stamp a query writes; callable from any thread.
using Clock = std::function<Date()>;

// The current moment, cut to whole milliseconds.
[[nodiscard]] Date systemNow();

// The stored form "yyyy-MM-dd HH:mm:ss.SSS" in UTC, which sorts in time order as plain text.
[[nodiscard]] std::string dateText(Date date);
[[nodiscard]] std::optional<Date> parseDateText(std::string_view text);

} // namespace keystrel
