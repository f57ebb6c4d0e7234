/*
 * Loads an RSA private key with the payload markers and signs texts with it. Loading runs in one
 * line: the secrets are checked, the markers validated, the key text decoded from base64, any PKCS
 * #8 wrapper taken off and the result given to OpenSSL; the first step that fails ends it with
 * none. A RaceSigner therefore exists only with a parsed key and valid markers. Signing a race
 * first builds the payload text and then signs it like any other text.
 */
#include "api/signing/RaceSigner.h"

#include "api/formats/Base64.h"
#include "api/formats/DotNetFormat.h"
#include "api/signing/DERReader.h"
#include "telemetry/SecretsFile.h"

#include <algorithm>
#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace keystrel {

namespace {

// The cast matters where plain char is signed: a byte such as 0xC3 would be negative there and
// pass as less than 0x80.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A text of nothing but white space gives the empty view. For " ab\n" the first kept index is 1
// and the last 2, so two characters remain.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\r\v\f";
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

// The PKCS #1 key inside a PKCS #8 wrapper, or the bytes themselves when they already look like one; the
// wrapper's algorithm is not checked, the key reader refuses what is not RSA.
std::optional<std::span<const uint8_t>> pkcs1Key(std::span<const uint8_t> der) {
    DERReader outer(der);
    if (auto info = outer.read(0x30)) {
        DERReader fields(*info);
        // PKCS #8 holds a version (integer, 0x02), the algorithm (sequence, 0x30) and the key
        // (octet string, 0x04), and the reads must follow that order. The result is a view into
        // `der`, which has to stay alive while it is used.
        if (fields.read(0x02) && fields.read(0x30)) {
            if (auto key = fields.read(0x04)) {
                return key;
            }
        }
    }
    // The first reader has already moved past the outer sequence, so the second attempt needs a
    // new one from the start.
    DERReader whole(der);
    if (auto key = whole.read(0x30)) {
        DERReader fields(*key);
        // A PKCS #1 key begins with two integers, the version and the modulus, where PKCS #8 has a
        // sequence in second place. The whole input is returned, because the outer sequence
        // belongs to the key.
        if (fields.read(0x02) && fields.read(0x02)) {
            return der;
        }
    }
    return std::nullopt;
}

// The decoder is limited to the DER form of an RSA private key and writes its result through
// `key`, which stays null until then.
std::shared_ptr<EVP_PKEY> rsaPrivateKey(std::span<const uint8_t> pkcs1) {
    EVP_PKEY* key = nullptr;
    std::unique_ptr<OSSL_DECODER_CTX, decltype(&OSSL_DECODER_CTX_free)> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&key, "DER", "type-specific", "RSA", OSSL_KEYMGMT_SELECT_PRIVATE_KEY,
                                      nullptr, nullptr),
        OSSL_DECODER_CTX_free);
    if (!decoder) {
        return nullptr;
    }
    const unsigned char* data = pkcs1.data();
    size_t length = pkcs1.size();
    if (OSSL_DECODER_from_data(decoder.get(), &data, &length) != 1 || !key) {
        // Refused bytes leave their reasons on the thread's error queue, where a later caller would find
        // them.
        ERR_clear_error();
        EVP_PKEY_free(key);
        return nullptr;
    }
    // The deleter travels with the shared pointer, so the key is freed once, when the last copy of
    // the signer is gone.
    return {key, EVP_PKEY_free};
}

} // namespace

std::optional<RacePayloadMarkers> RacePayloadMarkers::of(std::string start, std::string separator,
                                                         std::string end) {
    // The sizes count bytes; together with the ASCII checks they are also counts of characters.
    if (start.size() != 18 || separator.size() != 4 || end.size() != 12 || !end.starts_with('_') ||
        !isAscii(start) || !isAscii(separator) || !isAscii(end)) {
        return std::nullopt;
    }
    return RacePayloadMarkers{std::move(start), std::move(separator), std::move(end)};
}

RaceSigner::RaceSigner(std::shared_ptr<evp_pkey_st> key, RacePayloadMarkers markers)
    : key_(std::move(key)), markers_(std::move(markers)) {}

std::optional<RaceSigner> RaceSigner::load(const Secrets& secrets) {
    auto keyText = secrets.value("RaceSigningKey");
    auto start = secrets.value("RacePayloadStart");
    auto separator = secrets.value("RacePayloadSeparator");
    auto end = secrets.value("RacePayloadEnd");
    if (!keyText || keyText->empty() || !start || !separator || !end) {
        return std::nullopt;
    }
    auto markers = RacePayloadMarkers::of(std::move(*start), std::move(*separator), std::move(*end));
    if (!markers) {
        return std::nullopt;
    }
    return fromKeyText(*keyText, std::move(*markers));
}

std::optional<RaceSigner> RaceSigner::fromKeyText(std::string_view keyText, RacePayloadMarkers markers) {
    // `der` owns the bytes that the PKCS #1 view points into, so it must live until the key has
    // been parsed.
    auto der = base64Bytes(trimmed(keyText));
    if (!der) {
        return std::nullopt;
    }
    auto pkcs1 = pkcs1Key(*der);
    if (!pkcs1) {
        return std::nullopt;
    }
    auto key = rsaPrivateKey(*pkcs1);
    if (!key) {
        return std::nullopt;
    }
    return RaceSigner(std::move(key), std::move(markers));
}

std::optional<std::string> RaceSigner::sign(std::string_view text) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_PKEY_CTX* keyContext = nullptr;
    // The padding can be set only after the initialisation, which supplies `keyContext`. That
    // context belongs to the digest context and is not freed separately.
    if (!context || EVP_DigestSignInit(context.get(), &keyContext, EVP_sha256(), nullptr, key_.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) != 1) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    size_t length = 0;
    // With no buffer the call only reports the room a signature may need; the second call signs
    // and sets the length really written, to which the buffer is then cut.
    if (EVP_DigestSign(context.get(), nullptr, &length, data, text.size()) != 1) {
        return std::nullopt;
    }
    std::vector<uint8_t> signature(length);
    if (EVP_DigestSign(context.get(), signature.data(), &length, data, text.size()) != 1) {
        return std::nullopt;
    }
    signature.resize(length);
    return base64Text(signature);
}

// Two sector times A and B give "_A_B_" between the total time and the date. Without sectors the
// two outer underscores stand side by side, as "__". The signature covers these exact bytes, so a
// change to the order or the number formats changes what is signed.
std::string RaceSigner::racePayload(float wpm, int64_t totalTicks, const std::vector<int64_t>& sectorTicks,
                                    Date date) const {
    std::string payload = markers_.start;
    payload += DotNetFormat::numberText(wpm);
    payload += markers_.separator;
    payload += DotNetFormat::timeSpanText(totalTicks);
    payload += '_';
    for (size_t i = 0; i < sectorTicks.size(); ++i) {
        if (i > 0) {
            payload += '_';
        }
        payload += DotNetFormat::sectorText(sectorTicks[i]);
    }
    payload += '_';
    payload += DotNetFormat::dateText(date);
    payload += markers_.end;
    return payload;
}

std::optional<std::string> RaceSigner::signRace(float wpm, int64_t totalTicks,
                                                const std::vector<int64_t>& sectorTicks, Date date) const {
    return sign(racePayload(wpm, totalTicks, sectorTicks, date));
}

} // namespace keystrel
