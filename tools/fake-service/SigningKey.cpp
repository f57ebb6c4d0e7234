#include "tools/fake-service/SigningKey.h"

#include <openssl/encoder.h>
#include <openssl/pem.h>
#include <stdexcept>

namespace keystrel::testing {

SigningKey::SigningKey() {
    key_.reset(EVP_RSA_gen(2048));
    if (key_ == nullptr) {
        throw std::runtime_error("Making the test signing key failed");
    }
}

std::vector<std::uint8_t> SigningKey::privateKeyDer() const {
    std::unique_ptr<OSSL_ENCODER_CTX, decltype(&OSSL_ENCODER_CTX_free)> encoder(
        OSSL_ENCODER_CTX_new_for_pkey(key_.get(), OSSL_KEYMGMT_SELECT_KEYPAIR, "DER", "PrivateKeyInfo",
                                      nullptr),
        OSSL_ENCODER_CTX_free);
    unsigned char* data = nullptr;
    size_t length = 0;
    if (encoder == nullptr || OSSL_ENCODER_to_data(encoder.get(), &data, &length) != 1) {
        throw std::runtime_error("Writing the test signing key failed");
    }
    std::vector<std::uint8_t> der(data, data + length);
    OPENSSL_free(data);
    return der;
}

std::string SigningKey::publicKeyPem() const {
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    if (out == nullptr || PEM_write_bio_PUBKEY(out.get(), key_.get()) != 1) {
        throw std::runtime_error("Writing the test public key failed");
    }
    char* text = nullptr;
    const long length = BIO_get_mem_data(out.get(), &text);
    return {text, static_cast<size_t>(length)};
}

} // namespace keystrel::testing
