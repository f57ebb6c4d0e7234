/*
 * Looks up a field's problem and words it, or gives an empty string.
 */
#include "AuthFieldProblems.h"

#include "AccountTexts.h"

namespace keystrel {

QString AuthFieldProblems::text(AuthField field) const {
    const auto found = problems_.find(field);
    return found == problems_.end() ? QString() : authProblemText(found->second);
}

} // namespace keystrel
