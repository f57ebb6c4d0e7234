#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace keystrel {

// The 16 bytes of a UUID in the order of its text form.
using UuidBytes = std::array<uint8_t, 16>;

// A random version 4 UUID, from the system's entropy source.
[[nodiscard]] UuidBytes randomUuid();

enum class UuidCase { lower, upper };

// The hyphenated text form, 36 characters.
[[nodiscard]] std::string uuidText(const UuidBytes& bytes, UuidCase letters);

} // namespace keystrel
