#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// A practice text after the user's options have been applied, with its sector boundaries moved along.
struct ShapedText {
    std::string text;
    // UTF-16 unit offsets into the shaped text, one per boundary given, in the given order.
    std::vector<int64_t> sectors;

    friend bool operator==(const ShapedText&, const ShapedText&) = default;
};

namespace PracticeText {

// Dropping special characters keeps letters, digits and single spaces only; a case-insensitive text is
// folded as the typing session folds. An absent, empty or all-white-space text gives an empty text with every
// boundary at 0. Boundaries are UTF-16 unit offsets into the given text.
[[nodiscard]] ShapedText shape(const std::optional<std::string>& text, const std::vector<int64_t>& sectors,
                               bool dropSpecialCharacters, bool isCaseSensitive);

} // namespace PracticeText

} // namespace keystrel
