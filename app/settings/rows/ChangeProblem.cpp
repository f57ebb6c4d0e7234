/*
 * Chooses the message for a failed change by rethrowing the exception to learn its type; errors
 * other than APIError, or without a description, end at the fallback.
 */
#include "ChangeProblem.h"

#include "api/APIError.h"
#include "app/account/session/AccountTexts.h"

namespace keystrel {

QString changeProblem(const std::exception_ptr& error, const QString& offlineProblem,
                      const QString& fallback) {
    try {
        // `error` must not be null: rethrowing a null pointer is undefined.
        std::rethrow_exception(error);
    } catch (const APIError& failure) {
        if (failure.kind() == APIError::Case::offline && !offlineProblem.isEmpty()) {
            return offlineProblem;
        }
        if (auto description = apiErrorText(failure)) {
            return *description;
        }
    } catch (...) {
    }
    return fallback;
}

} // namespace keystrel
