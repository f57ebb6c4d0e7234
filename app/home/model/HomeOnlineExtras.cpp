/*
 * Sorts a failed request by rethrowing its stored exception and looking at type and status, with
 * cancellation tested first so that it outranks the error.
 */
#include "app/home/model/HomeOnlineExtras.h"

#include "api/APIError.h"

namespace keystrel {

namespace {

constexpr int tooManyRequests = 429;

bool isPassingStatus(int status) {
    return status == tooManyRequests || (status >= 500 && status <= 599);
}

} // namespace

OnlineFailure onlineFailure(const std::exception_ptr& error, bool cancelled) {
    if (cancelled) {
        return OnlineFailure::cancelled;
    }
    try {
        if (error) {
            // Rethrowing is how the stored error's type is reached. Without an error nothing is
            // thrown and the result is lasting, as for a 404.
            std::rethrow_exception(error);
        }
    } catch (const APIError& failure) {
        if (failure.kind() == APIError::Case::offline || isPassingStatus(failure.status())) {
            return OnlineFailure::transient;
        }
    } catch (...) {
        // Every other error is the service's answer for this load.
    }
    return OnlineFailure::lasting;
}

} // namespace keystrel
