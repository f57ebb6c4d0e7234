#pragma once

#include "api/ranked/ServerText.h"
#include "data/db/Date.h"
#include "data/records/TypingText.h"

#include <optional>
#include <set>
#include <string>

namespace keystrel {

// Keeps the user's texts and the service's text feed in step with the local database.
class TextSync {
public:
    // The local text of a text from the service (a pulled text, a ranked race's text, an album step):
    // nothing when its language is not one of `languages` (exact codes) or it is a single-word text. An
    // empty author becomes "Unknown"; a text without a creation date is dated `now`.
    [[nodiscard]] static std::optional<TypingText>
    makeLocalText(const ServerText& text, const std::set<std::string, std::less<>>& languages,
                  Date now = systemNow());
};

} // namespace keystrel
