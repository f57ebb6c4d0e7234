#pragma once

#include "data/db/Date.h"

#include <string>
#include <string_view>

namespace keystrel {

// How long ago `date` was, in the largest unit that fits, with named forms where the language has them
// ("now", "yesterday", "last week") and whole words ("5 minutes ago"). `locale` is an ICU locale
// identifier or a language tag; a date ahead of `now` counts as now.
[[nodiscard]] std::string relativeDateText(Date date, Date now, std::string_view locale);

} // namespace keystrel
