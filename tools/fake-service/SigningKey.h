#pragma once

#include <cstdint>
#include <memory>
#include <openssl/evp.h>
#include <string>
#include <vector>

namespace keystrel::testing {

// A throw-away RSA key for the signed uploads, made anew for each use so that no key is ever kept in the
// repository: the private half for the client's signer, the public half for the service's check.
class SigningKey {
public:
    SigningKey();

    // PKCS #8 DER.
    [[nodiscard]] std::vector<std::uint8_t> privateKeyDer() const;
    [[nodiscard]] std::string publicKeyPem() const;

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, EVP_PKEY_free};
};

} // namespace keystrel::testing
