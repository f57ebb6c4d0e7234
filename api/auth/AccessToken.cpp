/*
 * Takes a token of three dotted parts, decodes the middle one from base64url to JSON and copies
 * the claims it knows into an AccessToken. The other two parts are kept only within the raw text.
 * A wrong shape or an undecodable payload gives none, while a missing or unusable claim merely
 * leaves its own field unset. The expiry read here is what `expires` later compares with the
 * caller's clock.
 */
#include "api/auth/AccessToken.h"

#include "api/client/AsciiText.h"
#include "api/formats/Base64.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace keystrel {

namespace {

constexpr auto claimsNamespace = "http://schemas.xmlsoap.org/ws/2005/05/identity/claims/";

// The order of `keys` is their priority: the first one with a usable text wins, even if that text
// is empty. A value of another kind does not end the search, and an array counts by its first
// element, so ["a", "b"] gives "a".
std::optional<std::string> textClaim(const nlohmann::json& claims, std::initializer_list<std::string> keys) {
    for (const auto& key : keys) {
        const auto found = claims.find(key);
        if (found == claims.end()) {
            continue;
        }
        if (found->is_string()) {
            return found->get<std::string>();
        }
        if (found->is_array() && !found->empty() && found->front().is_string()) {
            return found->front().get<std::string>();
        }
    }
    return std::nullopt;
}

// Seconds since 1970 that a moment can hold; anything else (non-finite, out of range) is no expiry.
std::optional<Date> momentAfterEpoch(double seconds) {
    // Keeps the cast below within 64 bits: 1e13 seconds are 1e16 milliseconds, and the limit is
    // about 9.2e18.
    constexpr double limit = 1e13;
    if (!std::isfinite(seconds) || std::abs(seconds) > limit) {
        return std::nullopt;
    }
    // floor rounds towards the earlier moment on both sides of 1970, where the cast alone would
    // cut towards zero: -0.0015 seconds gives -2 milliseconds, not -1.
    return Date{std::chrono::milliseconds{static_cast<std::int64_t>(std::floor(seconds * 1000.0))}};
}

std::optional<Date> expiryOf(const nlohmann::json& value) {
    if (value.is_number()) {
        return momentAfterEpoch(value.get<double>());
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        double seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // from_chars stops at the first character it cannot use, so the end is compared too: "17x"
        // parses as 17 but gives none. The text "inf" does parse, and momentAfterEpoch turns it
        // away.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
            return momentAfterEpoch(seconds);
        }
    }
    return std::nullopt;
}

std::optional<Date> expiryClaim(const nlohmann::json& claims) {
    const auto found = claims.find("exp");
    if (found == claims.end()) {
        return std::nullopt;
    }
    if (!found->is_array()) {
        return expiryOf(*found);
    }
    // Takes the first element that reads as an expiry, not just the first one: ["x", 60] gives 60
    // seconds after the epoch.
    for (const auto& element : *found) {
        if (auto expiry = expiryOf(element)) {
            return expiry;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<AccessToken> AccessToken::parse(std::string_view text) {
    const auto first = text.find('.');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const auto second = text.find('.', first + 1);
    // Exactly two dots are accepted, so both "a.b" and "a.b.c.d" give none.
    if (second == std::string_view::npos || text.find('.', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto payload = base64Bytes(text.substr(first + 1, second - first - 1), Base64Form::url);
    if (!payload) {
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed JSON yields a discarded value, which is
    // not an object and so fails the next check.
    const auto claims = nlohmann::json::parse(payload->begin(), payload->end(), nullptr, false);
    if (!claims.is_object()) {
        return std::nullopt;
    }
    const std::string uri = claimsNamespace;
    AccessToken token;
    token.raw = std::string(text);
    if (auto id = textClaim(claims, {"nameid", uri + "nameidentifier"})) {
        // A claim that is not a UUID leaves userId empty without failing the token.
        token.userId = Uuid::parse(*id);
    }
    // "sub" comes last, so it serves as the email only when neither email claim gives a text.
    token.email = textClaim(claims, {"email", uri + "emailaddress", "sub"});
    token.username = textClaim(claims, {"upn", uri + "upn"});
    token.displayName = textClaim(claims, {"unique_name", uri + "name"});
    if (auto guest = textClaim(claims, {"IsGuest"})) {
        token.isGuest = asciiLowerCased(*guest) == "true";
    }
    token.deviceId = textClaim(claims, {"DeviceId"});
    token.country = textClaim(claims, {"Country"});
    token.expiresAt = expiryClaim(claims);
    return token;
}

// An unknown expiry counts as expired. With a margin of 60 seconds, a token with 59 seconds left
// has expired, and one with exactly 60 has not.
bool AccessToken::expires(std::chrono::milliseconds margin, Date now) const {
    return !expiresAt || *expiresAt < now + margin;
}

} // namespace keystrel
