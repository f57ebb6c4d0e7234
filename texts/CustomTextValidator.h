#pragma once

#include "texts/CustomTextIssue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace keystrel {

class TextPipeline;

// A user's text in the form in which it is stored.
struct PreparedCustomText {
    std::string title{};
    std::string text{};
    std::string languageCode{};
    std::vector<int64_t> sectors{};
    std::vector<std::string> importantWords{};
    int64_t allowedTimeInSeconds = 0;
    std::vector<std::string> removedCharacters{};

    bool operator==(const PreparedCustomText&) const = default;
};

// Why a text could not be prepared; never empty.
struct PreparationFailure {
    std::vector<CustomTextIssue> issues;

    bool operator==(const PreparationFailure&) const = default;
};

using PreparationResult = std::variant<PreparedCustomText, PreparationFailure>;

// Judges and prepares the user's own texts. Lengths are in UTF-16 units; nothing here keeps state.
namespace CustomTextValidator {

struct LengthRange {
    int64_t lower;
    int64_t upper;

    [[nodiscard]] constexpr bool contains(int64_t value) const noexcept {
        return value >= lower && value <= upper;
    }
};

inline constexpr LengthRange titleLength{3, 100};
inline constexpr LengthRange contentLength{10, 5000};

// Empty, or exactly one title issue.
[[nodiscard]] std::vector<CustomTextIssue> validateTitle(std::string_view title);
// Every content issue that applies, in case order.
[[nodiscard]] std::vector<CustomTextIssue> validateContent(std::string_view content);
// The title issues followed by the content issues; trims nothing.
[[nodiscard]] std::vector<CustomTextIssue> validate(std::string_view title, std::string_view content);

// Trims the title, validates, cleans the content for the language and computes what is stored with it.
[[nodiscard]] PreparationResult prepare(std::string_view title, std::string_view content,
                                        std::string_view languageCode, const TextPipeline& pipeline);

// A minute for every five words, ten minutes at least.
[[nodiscard]] int64_t allowedTime(std::string_view text);

} // namespace CustomTextValidator

} // namespace keystrel
