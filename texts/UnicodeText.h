#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// Unicode services of the text layer over UTF-16 units. Word splitting works on user-perceived characters
// (extended grapheme clusters), so a space that carries a combining mark is part of a word, not a gap.

// The pieces between clusters that are exactly one U+0020; with keepEmpty false, empty pieces are dropped.
[[nodiscard]] std::vector<std::u16string_view> splitAtSpaces(std::u16string_view text, bool keepEmpty);

// The pieces between white-space clusters (a cluster whose first scalar has White_Space), empty ones dropped.
[[nodiscard]] std::vector<std::u16string_view> splitAtWhiteSpace(std::u16string_view text);

// True for an empty text and for one whose every cluster is white space, line breaks included.
[[nodiscard]] bool isBlank(std::u16string_view text);

// The text without White_Space scalars (line breaks included) at either end.
[[nodiscard]] std::u16string_view trimWhiteSpace(std::u16string_view text);

// The UTF-8 text without spaces (category Zs) and tabs at either end; line breaks and other white space
// stay. A malformed byte sequence ends the trimming on its side.
[[nodiscard]] std::string_view trimSpacesAndTabs(std::string_view text);

// The number of user-perceived characters (extended grapheme clusters).
[[nodiscard]] size_t characterCount(std::u16string_view text);

// Full Unicode lower-case mapping, independent of the user's locale.
[[nodiscard]] std::u16string lowercased(std::u16string_view text);

// The text with each scalar replaced by its upper-case mapping when that mapping is exactly one scalar.
[[nodiscard]] std::u16string wordKey(std::u16string_view text);

} // namespace keystrel
