#pragma once

#include <QString>
#include <exception>

namespace keystrel {

// The line a settings row shows beneath itself when a change on the service failed: `offlineProblem` for a
// lost connection when the row has its own (it may be empty), else the error's own description in the
// interface language, else `fallback`.
[[nodiscard]] QString changeProblem(const std::exception_ptr& error, const QString& offlineProblem,
                                    const QString& fallback);

} // namespace keystrel
