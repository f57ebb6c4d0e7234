#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks).
[[nodiscard]] std::string base64Text(std::span<const uint8_t> bytes);

// Strict: padding is required and every character, line breaks included, must belong to the alphabet.
[[nodiscard]] std::optional<std::vector<uint8_t>> base64Bytes(std::string_view text);

} // namespace keystrel
