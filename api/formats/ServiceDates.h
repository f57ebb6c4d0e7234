#pragma once

#include "data/db/Date.h"

#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The service's dates: ISO 8601 internet date-times.

// A date of an answer. The fraction of the second, when there is one, is cut or padded to milliseconds;
// a text without a zone is read as UTC; none when the text is not an internet date-time.
[[nodiscard]] std::optional<Date> parseServiceDate(std::string_view text);

// A date of a request body: UTC with "Z", the fraction of the second dropped: "2024-08-01T10:15:30Z".
[[nodiscard]] std::string serviceDateText(Date date);

// The same with milliseconds: "2024-08-01T10:15:30.250Z".
[[nodiscard]] std::string serviceDateTextWithMilliseconds(Date date);

} // namespace keystrel
