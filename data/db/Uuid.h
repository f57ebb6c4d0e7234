#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// A 128-bit identifier; its bytes are kept in the order of its text form.
struct Uuid {
    std::array<uint8_t, 16> bytes{};

    // A random (version 4) identifier.
    [[nodiscard]] static Uuid random();
    // The hyphenated form, in upper or lower case.
    [[nodiscard]] static std::optional<Uuid> parse(std::string_view text);

    // The hyphenated form in upper case, 36 characters.
    [[nodiscard]] std::string text() const;

    friend auto operator<=>(const Uuid&, const Uuid&) = default;
};

} // namespace keystrel

template <> struct std::hash<keystrel::Uuid> {
    size_t operator()(const keystrel::Uuid& uuid) const noexcept {
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(uuid.bytes.data()), uuid.bytes.size()));
    }
};
