/*
 * Turns a caught exception into text by rethrowing it, the standard way to reach its type; null
 * gives an empty string.
 */
#include "app/support/WorkResult.h"

#include <stdexcept>

namespace keystrel {

std::string describeFailure(const std::exception_ptr& error) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "An unknown error was thrown";
    }
}

} // namespace keystrel
