/*
 * Finds a practice language by a linear search for its exact code.
 */
#include "texts/PracticeLanguage.h"

#include <algorithm>

namespace keystrel {

const PracticeLanguage* findPracticeLanguage(std::string_view code) {
    const auto languages = practiceLanguages();
    const auto found = std::ranges::find(languages, code, &PracticeLanguage::code);
    // Points at the table's own entry, not a copy, so the caller must not delete it.
    return found == languages.end() ? nullptr : &*found;
}

} // namespace keystrel
