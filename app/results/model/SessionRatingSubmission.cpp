/*
 * Prepares a rating for sending: trims the comment, decides whether the rating may be submitted,
 * and encodes the submission as JSON.
 */
#include "app/results/model/SessionRatingSubmission.h"

#include "app/results/model/SessionRatingError.h"
#include "core/Utf16.h"
#include "telemetry/GraphemeCut.h"
#include "texts/UnicodeText.h"

#include <nlohmann/json.hpp>

namespace keystrel {

std::string trimmedComment(std::string_view comment) {
    return toText(trimWhiteSpace(toUnits(comment)));
}

bool canSubmitRating(int64_t rating, std::string_view comment) {
    constexpr std::size_t minimumCharacters = 10;
    // Nine characters survive the cut whole, so the sizes match and the comment fails; ten lose
    // one and pass.
    const std::string trimmed = trimmedComment(comment);
    // Cutting below the minimum shortens exactly the comments that reach it.
    return rating >= 1 && rating <= 5 &&
           cutToGraphemes(trimmed, minimumCharacters - 1).size() < trimmed.size();
}

std::string encodeSessionRating(const SessionRatingSubmission& submission) {
    // The ordered type keeps the insertion order; the plain one would sort the keys.
    nlohmann::ordered_json json;
    json["sessionId"] = submission.sessionId;
    json["rating"] = submission.rating;
    json["comment"] = submission.comment;
    json["textTitle"] = submission.textTitle;
    json["device"] = submission.device;
    try {
        // Invalid UTF-8 surfaces here, in the dump, not in the assignments above.
        return json.dump();
    } catch (const nlohmann::json::exception& error) {
        throw SessionRatingError(std::string("the rating could not be encoded: ") + error.what());
    }
}

} // namespace keystrel
