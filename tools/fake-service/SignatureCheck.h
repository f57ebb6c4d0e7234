#pragma once

#include <string>
#include <string_view>

namespace keystrel::testing {

// Whether `signature` (standard base64) is an RSASSA-PKCS1-v1_5 SHA-256 signature of the UTF-8 `text` by the
// private half of `publicKeyPem`, as the service checks the signed uploads.
[[nodiscard]] bool verifiesSignature(const std::string& publicKeyPem, std::string_view text,
                                     std::string_view signature);

} // namespace keystrel::testing
