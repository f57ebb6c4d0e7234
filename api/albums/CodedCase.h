#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace keystrel {

// The service's integer-coded enumerations: each case's code is its position, which is also its value.

template <class Enum> [[nodiscard]] constexpr int64_t codeOf(Enum value) noexcept {
    return static_cast<int64_t>(value);
}

// The case of `cases` whose code is `code`; none for any other integer.
template <class Enum, std::size_t count>
[[nodiscard]] constexpr std::optional<Enum> caseOfCode(const std::array<Enum, count>& cases,
                                                       int64_t code) noexcept {
    for (const Enum value : cases) {
        if (codeOf(value) == code) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace keystrel
