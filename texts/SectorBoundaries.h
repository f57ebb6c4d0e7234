#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace keystrel::SectorBoundaries {

// The UTF-16 offsets at which the sectors of a text end, all but the last: three sectors below 400 units,
// one per hundred units from there, six at most. An empty or all-white-space text has none.
[[nodiscard]] std::vector<int64_t> compute(std::u16string_view text);
[[nodiscard]] std::vector<int64_t> compute(std::string_view text);

} // namespace keystrel::SectorBoundaries
