#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace keystrel {

// The cases of an enumeration with the raw values they are stored and sent as, read both ways.
template <class Enum, class Raw, std::size_t Count> struct RawValueTable {
    std::array<std::pair<Enum, Raw>, Count> entries;

    // Every case is in the table; the first entry answers for a value outside the enumeration.
    [[nodiscard]] constexpr Raw raw(Enum value) const noexcept {
        for (const auto& [entry, raw] : entries) {
            if (entry == value) {
                return raw;
            }
        }
        return entries.front().second;
    }

    // Raw values compare as they are: texts exactly, numbers by value.
    template <class Given>
    [[nodiscard]] constexpr std::optional<Enum> find(const Given& given) const noexcept {
        for (const auto& [entry, raw] : entries) {
            if (raw == given) {
                return entry;
            }
        }
        return std::nullopt;
    }
};

} // namespace keystrel
