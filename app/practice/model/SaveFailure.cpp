/*
 * Sorts a save error by rethrowing it and seeing which handler catches it; a null pointer, like
 * other errors, gives true.
 */
#include "app/practice/model/SaveFailure.h"

#include <stdexcept>

namespace keystrel {

bool canSaveSucceedAgain(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::invalid_argument&) {
        return false;
    } catch (...) {
    }
    return true;
}

} // namespace keystrel
