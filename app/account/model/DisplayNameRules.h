#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace keystrel {

// What is wrong with a display name, counted in user-perceived characters once spaces and tabs around it
// are trimmed: 3 to 50 are accepted.
enum class DisplayNameProblem { required, tooShort, tooLong };

inline constexpr std::size_t shortestDisplayName = 3;
inline constexpr std::size_t longestDisplayName = 50;

[[nodiscard]] std::optional<DisplayNameProblem> displayNameProblem(std::string_view name);

} // namespace keystrel
