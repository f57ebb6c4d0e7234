#pragma once

#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <string>

namespace keystrel::testing {

// A throw-away self-signed certificate, made anew for each server so that no key is ever kept in the
// repository.
class SelfSignedCertificate {
public:
    // `alternativeNames` lists the names the certificate is valid for, as in "IP:127.0.0.1,DNS:localhost".
    explicit SelfSignedCertificate(const char* alternativeNames);
    // One made before, from its `pem()` and `keyPem()`; throws std::runtime_error unless both read.
    SelfSignedCertificate(const std::string& certificatePem, const std::string& keyPem);

    [[nodiscard]] X509* certificate() const { return certificate_.get(); }
    [[nodiscard]] EVP_PKEY* key() const { return key_.get(); }
    // The certificate alone in PEM form: what a client trusts.
    [[nodiscard]] std::string pem() const;
    // The private key in PEM form, for a service that keeps its certificate across restarts.
    [[nodiscard]] std::string keyPem() const;
    // Whether the certificate is still valid an hour from now.
    [[nodiscard]] bool isLasting() const;

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate_{nullptr, X509_free};
};

} // namespace keystrel::testing
