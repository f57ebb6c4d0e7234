#include "tools/fake-service/SigningSecrets.h"

#include "api/formats/Base64.h"

#include <fstream>
#include <memory>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <stdexcept>
#include <vector>

namespace keystrel::testing {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

std::string randomText(std::size_t length) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<unsigned char> bytes(length);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no random bytes could be had");
    }
    std::string text;
    for (const auto byte : bytes) {
        text += alphabet[byte % (sizeof alphabet - 1)];
    }
    return text;
}

std::string publicPem(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key) != 1) {
        throw std::runtime_error("the key's public half could not be written");
    }
    char* text = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

std::string privateKeyTextOf(EVP_PKEY* key) {
    std::unique_ptr<OSSL_ENCODER_CTX, decltype(&OSSL_ENCODER_CTX_free)> encoder(
        OSSL_ENCODER_CTX_new_for_pkey(key, OSSL_KEYMGMT_SELECT_KEYPAIR, "DER", "PrivateKeyInfo", nullptr),
        OSSL_ENCODER_CTX_free);
    unsigned char* data = nullptr;
    std::size_t length = 0;
    if (!encoder || OSSL_ENCODER_to_data(encoder.get(), &data, &length) != 1) {
        throw std::runtime_error("the key could not be encoded");
    }
    std::string text = base64Text({data, length});
    OPENSSL_clear_free(data, length);
    return text;
}

std::optional<std::string> member(const nlohmann::json& secrets, const char* key) {
    const auto found = secrets.find(key);
    return found == secrets.end() || !found->is_string() ? std::nullopt
                                                         : std::optional(found->get<std::string>());
}

} // namespace

SigningSecrets SigningSecrets::make() {
    const Key key(EVP_RSA_gen(2048), EVP_PKEY_free);
    if (!key) {
        throw std::runtime_error("no signing key could be made");
    }
    // The lengths Keystrel takes: 18, 4 and 12 characters with the end beginning with "_" for races, and
    // 18, 1 and 12 for reward claims.
    std::string raceEnd = randomText(12);
    raceEnd.front() = '_';
    return {privateKeyTextOf(key.get()), publicPem(key.get()), randomText(18), randomText(4),
            std::move(raceEnd),          randomText(18),       randomText(1),  randomText(12)};
}

std::optional<SigningSecrets> SigningSecrets::fromSecrets(const nlohmann::json& secrets) {
    if (!secrets.is_object()) {
        return std::nullopt;
    }
    SigningSecrets read;
    const std::pair<const char*, std::string*> members[]{
        {"RaceSigningKey", &read.privateKeyText},      {"RacePayloadStart", &read.raceStart},
        {"RacePayloadSeparator", &read.raceSeparator}, {"RacePayloadEnd", &read.raceEnd},
        {"RewardPayloadStart", &read.rewardStart},     {"RewardPayloadSeparator", &read.rewardSeparator},
        {"RewardPayloadEnd", &read.rewardEnd},
    };
    for (const auto& [name, value] : members) {
        auto text = member(secrets, name);
        if (!text) {
            return std::nullopt;
        }
        *value = std::move(*text);
    }
    const auto der = base64Bytes(read.privateKeyText);
    if (!der) {
        return std::nullopt;
    }
    const unsigned char* bytes = der->data();
    const Key key(d2i_AutoPrivateKey(nullptr, &bytes, static_cast<long>(der->size())), EVP_PKEY_free);
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) {
        return std::nullopt;
    }
    read.publicKeyPem = publicPem(key.get());
    return read;
}

SigningSecrets SigningSecrets::readOrMake(const std::filesystem::path& file) {
    std::error_code error;
    nlohmann::json secrets = nlohmann::json::object();
    if (std::filesystem::exists(file, error)) {
        std::ifstream stream(file, std::ios::binary);
        secrets = nlohmann::json::parse(stream, nullptr, false);
        if (!secrets.is_object()) {
            throw std::runtime_error(file.string() + " is not a JSON object");
        }
        if (auto read = fromSecrets(secrets)) {
            return std::move(*read);
        }
    }
    // The file's other members, such as the release feed's address, are kept beside the new ones.
    SigningSecrets made = make();
    secrets.update(made.secrets());
    const auto written = file.string() + ".new";
    {
        std::ofstream stream(written, std::ios::binary | std::ios::trunc);
        std::filesystem::permissions(
            written, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
        stream << secrets.dump(2) << "\n";
        if (!stream.flush() || error) {
            throw std::runtime_error(written + " could not be written");
        }
    }
    std::filesystem::rename(written, file);
    return made;
}

nlohmann::json SigningSecrets::secrets() const {
    return {{"RaceSigningKey", privateKeyText},      {"RacePayloadStart", raceStart},
            {"RacePayloadSeparator", raceSeparator}, {"RacePayloadEnd", raceEnd},
            {"RewardPayloadStart", rewardStart},     {"RewardPayloadSeparator", rewardSeparator},
            {"RewardPayloadEnd", rewardEnd}};
}

SyncEndpoints::RaceCheck SigningSecrets::raceCheck() const {
    return {publicKeyPem, raceStart, raceSeparator, raceEnd};
}

ContentEndpoints::ClaimCheck SigningSecrets::claimCheck() const {
    return {publicKeyPem, rewardStart, rewardSeparator, rewardEnd};
}

} // namespace keystrel::testing
