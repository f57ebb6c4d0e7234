#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace keystrel {

// The list of the editor's left-out warning: the first twelve removed characters in the pipeline's order,
// joined by single spaces, then " …" when there are more. A character with no visible form of its own (a
// control, format or space character) is written as U+XXXX, so that the list is never blank and nothing in
// it reorders the rest.
[[nodiscard]] std::string leftOutList(const std::vector<std::string>& removedCharacters);

inline constexpr std::size_t leftOutListLength = 12;

// How one removed character (a text of one scalar) is shown in the list.
[[nodiscard]] std::string shownCharacter(const std::string& character);

} // namespace keystrel
