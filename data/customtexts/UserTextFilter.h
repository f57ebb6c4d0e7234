#pragma once

namespace keystrel {

// The user's own texts of one language: owned, not drills, not deleted, written by this user. Its arguments
// are the language code and the user's id.
inline constexpr const char* userTextFilter =
    "languageCode = ? AND isUserOwned = 1 AND isSingleWordText = 0 AND "
    "isDeleted = 0 AND submittedByUserId = ?";

} // namespace keystrel
