/*
 * Makes and checks salted password digests. passwordDigest draws a new salt for each call, so the
 * same password gives different text each time, and matchesDigest repeats the digest with the salt
 * read back from the stored text.
 */
#include "tools/fake-service/PasswordDigest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace keystrel::testing {

namespace {

std::string hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4U];
        text += digits[bytes[i] & 0xFU];
    }
    return text;
}

std::string digestOf(std::string_view salt, std::string_view password) {
    const std::string salted = std::string(salt) + std::string(password);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(salted.data(), salted.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("the password could not be digested");
    }
    return hex(digest, size);
}

} // namespace

std::string passwordDigest(std::string_view password) {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        throw std::runtime_error("no random bytes could be had");
    }
    // Sixteen bytes give 32 hex digits. The digest covers this text, not the raw bytes, so the
    // part before the dollar can be used again as it stands.
    const std::string salt = hex(bytes, sizeof bytes);
    return salt + "$" + digestOf(salt, password);
}

bool matchesDigest(std::string_view digest, std::string_view password) {
    const auto dollar = digest.find('$');
    if (dollar == std::string_view::npos) {
        return false;
    }
    const std::string wanted(digest.substr(dollar + 1));
    const std::string given = digestOf(digest.substr(0, dollar), password);
    // CRYPTO_memcmp reads the given length from both buffers, so the sizes must match first. Its
    // time doesn't depend on where they differ.
    return wanted.size() == given.size() && CRYPTO_memcmp(wanted.data(), given.data(), given.size()) == 0;
}

} // namespace keystrel::testing
