#pragma once

#include <exception>

namespace keystrel {

// Whether saving a run that failed so can succeed when tried again: a database failure (a full disk, a
// locked file) can; a figure or text that the database refuses to encode (std::invalid_argument) never can.
[[nodiscard]] bool canSaveSucceedAgain(const std::exception_ptr& error);

} // namespace keystrel
