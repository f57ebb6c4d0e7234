#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// The two base64 forms of RFC 4648: the standard alphabet with "=" padding, and the URL alphabet ("-" and "_"
// for "+" and "/") without padding, as tokens carry it.
enum class Base64Form { standard, url };

// Standard base64, without line breaks.
[[nodiscard]] std::string base64Text(std::span<const uint8_t> bytes);

// Strict: every character, line breaks included, must belong to the form's alphabet; the standard form
// requires its padding and the URL form has none.
[[nodiscard]] std::optional<std::vector<uint8_t>> base64Bytes(std::string_view text,
                                                              Base64Form form = Base64Form::standard);

} // namespace keystrel
