/*
 * Turns credentials into their stored JSON text and back. The expiry is written as seconds from
 * the reference date and read back to whole milliseconds, and text that does not decode yields no
 * credentials instead of an error.
 */
#include "api/auth/Credentials.h"

#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace keystrel {

namespace {

using namespace std::chrono;

// 1 January 2001 00:00:00 UTC, from which the stored expiry counts.
constexpr Date referenceDate{sys_days{year{2001} / January / 1}};

} // namespace

std::string credentialsJson(const Credentials& credentials) {
    // The difference counts milliseconds: an expiry 1500 ms after the reference date is stored as
    // 1.5.
    const double seconds =
        static_cast<double>((credentials.refreshTokenExpires - referenceDate).count()) / 1000.0;
    return nlohmann::json{{"accessToken", credentials.accessToken},
                          {"refreshToken", credentials.refreshToken},
                          {"refreshTokenExpires", seconds}}
        .dump();
}

std::optional<Credentials> credentialsFromJson(std::string_view text) {
    try {
        const auto json = parseDocument(text, "The stored credentials");
        requireObject(json, "the stored credentials");
        const auto& expires = requiredMember(json, "refreshTokenExpires");
        // Beyond this the milliseconds since 1970 would not fit; no real expiry comes near it.
        constexpr double limit = 1e13;
        // The type is tested first because get<double>() on a text would throw a JSON library
        // error, which the catch below does not cover.
        if (!expires.is_number() || std::abs(expires.get<double>()) > limit) {
            return std::nullopt;
        }
        // Rounding undoes floating-point loss: 1.005 * 1000.0 is slightly below 1005, and
        // truncation would give 1004.
        const auto milliseconds = std::llround(expires.get<double>() * 1000.0);
        return Credentials{stringMember(json, "accessToken"), stringMember(json, "refreshToken"),
                           referenceDate + std::chrono::milliseconds{milliseconds}};
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

} // namespace keystrel
