#pragma once

#include "api/formats/Base64.h"
#include "api/signing/RaceSigner.h"
#include "tools/fake-service/SignatureCheck.h"

#include <gtest/gtest.h>
#include <memory>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <string>
#include <vector>

namespace keystrel::testing {

// The DER form of a key in the given structure ("PrivateKeyInfo", "type-specific" …).
inline std::vector<uint8_t> derBytes(EVP_PKEY* key, const char* structure,
                                     int selection = OSSL_KEYMGMT_SELECT_KEYPAIR) {
    std::unique_ptr<OSSL_ENCODER_CTX, decltype(&OSSL_ENCODER_CTX_free)> encoder(
        OSSL_ENCODER_CTX_new_for_pkey(key, selection, "DER", structure, nullptr), OSSL_ENCODER_CTX_free);
    unsigned char* data = nullptr;
    size_t length = 0;
    if (!encoder || OSSL_ENCODER_to_data(encoder.get(), &data, &length) != 1) {
        ADD_FAILURE() << "encoding the test key failed";
        return {};
    }
    std::vector<uint8_t> bytes(data, data + length);
    OPENSSL_free(data);
    return bytes;
}

// An RSA key made for the test, in the forms that the signer and the fake service take. Making one takes a
// while, so suites keep one for all their tests.
class ThrowAwayKey {
public:
    ThrowAwayKey() : key_(EVP_RSA_gen(2048), EVP_PKEY_free) {}

    [[nodiscard]] EVP_PKEY* get() const { return key_.get(); }

    // The key text of the secrets file: PKCS #8 or PKCS #1, in base64.
    [[nodiscard]] std::string pkcs8Text() const { return base64Text(derBytes(get(), "PrivateKeyInfo")); }
    [[nodiscard]] std::string pkcs1Text() const { return base64Text(derBytes(get(), "type-specific")); }

    [[nodiscard]] RaceSigner signer(const RacePayloadMarkers& markers) const {
        return *RaceSigner::fromKeyText(pkcs8Text(), markers);
    }

    [[nodiscard]] std::string publicKeyPem() const {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), get());
        char* text = nullptr;
        const long length = BIO_get_mem_data(bio.get(), &text);
        return {text, static_cast<size_t>(length)};
    }

    [[nodiscard]] bool verifies(const std::string& text, const std::string& signature) const {
        return verifiesSignature(publicKeyPem(), text, signature);
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

} // namespace keystrel::testing
