#pragma once

#include "api/auth/Account.h"

#include <optional>
#include <string>

namespace keystrel {

// The address of the account's picture when it may be fetched: https (plain http only to this machine, and
// only when `allowsLoopbackHttp`, as in tests). A file or resource address, which would read this machine's
// files on the service's say, and anything that is no absolute URL give none.
[[nodiscard]] std::optional<std::string> profilePictureAddress(const std::optional<Account>& account,
                                                               bool allowsLoopbackHttp);

} // namespace keystrel
