#pragma once

#include <cstdint>
#include <limits>

namespace keystrel {

// A closed range of word counts, both ends included.
struct WordCountRange {
    int64_t lower = 0;
    int64_t upper = std::numeric_limits<int64_t>::max();

    [[nodiscard]] static constexpr WordCountRange any() noexcept { return {}; }
};

} // namespace keystrel
