#pragma once

#include "app/texts/model/CustomTextDraft.h"
#include "texts/CustomTextIssue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

class AppDatabase;
class TextPipeline;

// Whether one of the user's texts of the language already has the title; asked only for a title without an
// issue of its own.
using TitleTaken = std::function<bool(std::string_view title, const std::string& languageCode)>;

// The issues of a draft: the validator's for the trimmed title and the content as typed, with
// `duplicateTitle` first when the title has no issue of its own and is taken.
[[nodiscard]] std::vector<CustomTextIssue> validateDraft(const CustomTextDraft& draft,
                                                         const TitleTaken& isTitleTaken);

// The title's part of the same: the validator's title issue for the trimmed title, else `duplicateTitle`
// when the title is taken in the language.
[[nodiscard]] std::optional<CustomTextIssue>
titleIssue(std::string_view title, const std::string& languageCode, const TitleTaken& isTitleTaken);

// The database's answer for the trimmed title; an empty title is never taken, and a failing lookup counts
// as not taken (the save checks again inside its own write).
[[nodiscard]] bool isTitleTaken(const AppDatabase& database, std::string_view title,
                                const std::string& languageCode) noexcept;

// What the editor shows about one content in one language, worked out in one pass. A content past the
// validator's limit cannot be saved whatever else it holds, so the validator and the language's rules read
// only its first 5,001 units (up to the white space that follows them): its first issue is that it is too
// long (or that it holds nothing but white space), and a key in a pasted book costs what one in the longest
// savable text does. The word count still counts the whole.
struct ContentChecks {
    // The validator's content issues, in its order.
    std::vector<CustomTextIssue> issues;
    // Every character that the language's rules remove, invisible ones too, in the pipeline's order; none
    // without rules.
    std::vector<std::string> removedCharacters;
    // The runs of characters between white space, as the counts row shows them.
    int64_t wordCount = 0;

    bool operator==(const ContentChecks&) const = default;
};

[[nodiscard]] ContentChecks checkContent(std::string_view content, const std::string& languageCode,
                                         const TextPipeline* pipeline);

} // namespace keystrel
