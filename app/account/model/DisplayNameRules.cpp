/*
 * Sorts a display name into missing, too short, too long or acceptable, measuring only what
 * trimming leaves.
 */
#include "app/account/model/DisplayNameRules.h"

#include "core/Utf16.h"
#include "texts/UnicodeText.h"

namespace keystrel {

std::optional<DisplayNameProblem> displayNameProblem(std::string_view name) {
    const std::string_view trimmed = trimSpacesAndTabs(name);
    if (trimmed.empty()) {
        return DisplayNameProblem::required;
    }
    const size_t length = characterCount(toUnits(trimmed));
    // Both limits are themselves accepted: 3 and 50 characters pass, 2 and 51 do not.
    if (length < shortestDisplayName) {
        return DisplayNameProblem::tooShort;
    }
    if (length > longestDisplayName) {
        return DisplayNameProblem::tooLong;
    }
    return std::nullopt;
}

} // namespace keystrel
