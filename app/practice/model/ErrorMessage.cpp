#include "app/practice/model/ErrorMessage.h"

#include "api/APIError.h"

namespace keystrel {

std::string errorMessage(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const APIError& failure) {
        if (failure.kind() == APIError::Case::offline) {
            return failure.isTimedOut() ? "The request timed out. Please try again."
                                        : "Unable to connect to the server. Please check your internet "
                                          "connection and try again.";
        }
    } catch (...) {
    }
    return "An unexpected error occurred while preparing the race. Please try again.";
}

} // namespace keystrel
