#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

namespace keystrel {

// The case of an enumeration whose raw values run from 0 to `last`; nothing for any other integer.
template <class E, E last>
requires std::is_enum_v<E> std::optional<E> enumFromRaw(int64_t raw) {
    if (raw < 0 || raw > static_cast<int64_t>(last)) {
        return std::nullopt;
    }
    return static_cast<E>(raw);
}

} // namespace keystrel
