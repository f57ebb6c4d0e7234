#pragma once

#include <string>
#include <string_view>

namespace keystrel::testing {

// A password as the fake service keeps it, in memory and in its state folder: a random salt and the
// SHA-256 digest of the salt and the password, as "salt$digest" in hexadecimal.
[[nodiscard]] std::string passwordDigest(std::string_view password);
[[nodiscard]] bool matchesDigest(std::string_view digest, std::string_view password);

} // namespace keystrel::testing
