/*
 * Sorts the exception of a failed service call into one of four causes and gives each cause its
 * translated message. The errorMessage that takes an exception runs both steps; a caller can also
 * keep the ServiceFailure and have it put into words later.
 */
#include "app/practice/model/ErrorMessage.h"

#include "api/APIError.h"
#include "api/auth/CredentialStoreError.h"

namespace keystrel {

ServiceFailure serviceFailure(const std::exception_ptr& error) {
    // Asked before the rethrow, which tells apart only APIError.
    if (isUnavailableStore(error)) {
        return ServiceFailure::keyringLocked;
    }
    try {
        // Rethrowing a null pointer is undefined behaviour, so a missing error goes straight to
        // unexpected.
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const APIError& failure) {
        // A timeout counts as a form of offline; an APIError of another kind ends as unexpected.
        if (failure.kind() == APIError::Case::offline) {
            return failure.isTimedOut() ? ServiceFailure::timedOut : ServiceFailure::offline;
        }
    } catch (...) {
    }
    return ServiceFailure::unexpected;
}

std::string errorMessage(ServiceFailure failure, const TextTranslator& translate) {
    switch (failure) {
    case ServiceFailure::timedOut:
        return translate("ServiceFailure", "The request timed out. Please try again.");
    case ServiceFailure::offline:
        return translate(
            "ServiceFailure",
            "Unable to connect to the server. Please check your internet connection and try again.");
    case ServiceFailure::keyringLocked:
        return translate(
            "ServiceFailure",
            "Your keyring is locked. Unlock it from your desktop (its passwords and keys), then try "
            "again.");
    case ServiceFailure::unexpected:
        // Leaving the switch lets the last return serve a value outside the enum too.
        break;
    }
    return translate("ServiceFailure",
                     "An unexpected error occurred while preparing the race. Please try again.");
}

std::string errorMessage(const std::exception_ptr& error, const TextTranslator& translate) {
    return errorMessage(serviceFailure(error), translate);
}

} // namespace keystrel
