#pragma once

#include <string>
#include <string_view>

namespace keystrel {

// The word of a drill with white space, line breaks and punctuation removed from both ends.
[[nodiscard]] std::string drillWord(std::string_view word);

} // namespace keystrel
