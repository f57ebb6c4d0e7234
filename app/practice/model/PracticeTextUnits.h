#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unicode/brkiter.h>

namespace keystrel {

// The shaped text of a run in UTF-16 units, as the typing position counts them, with the lookups the key
// guide makes on every keystroke. Neither copied nor moved: the grapheme iterator points into the text.
class PracticeTextUnits {
public:
    explicit PracticeTextUnits(std::u16string units = {});
    ~PracticeTextUnits();
    PracticeTextUnits(const PracticeTextUnits&) = delete;
    PracticeTextUnits& operator=(const PracticeTextUnits&) = delete;

    [[nodiscard]] const std::u16string& units() const noexcept { return units_; }
    [[nodiscard]] int64_t length() const noexcept { return static_cast<int64_t>(units_.size()); }

    // The whole user-perceived character that starts at a unit offset, as UTF-8; empty at or past the end.
    [[nodiscard]] std::string characterAt(int64_t offset) const;
    // Up to `count` pieces of the text from the offset on, split at white space and joined by single spaces.
    [[nodiscard]] std::string wordsFrom(int64_t offset, int64_t count) const;

private:
    std::u16string units_;
    // Made on the first character that needs more than one unit.
    mutable std::unique_ptr<icu::BreakIterator> graphemes_;
};

} // namespace keystrel
