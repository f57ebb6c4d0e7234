#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keystrel {

// One session rating as the feedback endpoint receives it.
struct SessionRatingSubmission {
    // The session's UUID in lowercase hyphenated form.
    std::string sessionId;
    int64_t rating = 0;
    // Trimmed of white space and line breaks at both ends.
    std::string comment;
    // Empty for a run without a text and for the user's own texts, whose titles stay private.
    std::string textTitle;
    std::string device;

    friend bool operator==(const SessionRatingSubmission&, const SessionRatingSubmission&) = default;
};

// A comment as sent: without white space and line breaks at either end.
[[nodiscard]] std::string trimmedComment(std::string_view comment);

// One to five stars and at least 10 user-perceived characters of trimmed comment.
[[nodiscard]] bool canSubmitRating(int64_t rating, std::string_view comment);

// The compact JSON object "sessionId", "rating", "comment", "textTitle", "device", in that order. Throws
// `SessionRatingError` for a text that is not valid UTF-8.
[[nodiscard]] std::string encodeSessionRating(const SessionRatingSubmission& submission);

} // namespace keystrel
