#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace keystrel {

// The first `limit` user-perceived characters (extended grapheme clusters) of a UTF-8 text, with no mark of
// the cut; a text within the limit is returned unchanged.
[[nodiscard]] std::string cutToGraphemes(std::string_view text, std::size_t limit);

} // namespace keystrel
