/*
 * Builds the JSON bodies of the authentication requests and reads the answers. The four calls that
 * yield tokens go through authenticate, which posts the body and has decodeAuthResponse check and
 * convert the answer's data; the two password-reset calls post directly and return nothing.
 * Failures leave as exceptions, and no state changes here, so storing the tokens is left to the
 * caller, for which credentialsFrom picks out the storable part.
 */
#include "api/auth/AuthAPI.h"

#include "api/client/AsciiText.h"
#include "api/client/ServiceCoding.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <algorithm>

namespace keystrel {

namespace {

using Method = APIClient::Method;

// Tokens travel in a header: one holding a control character could not be sent safely.
std::string tokenMember(const nlohmann::json& data, std::string_view key) {
    // The lambda takes unsigned char because a byte such as 0xC3 would be negative as a signed
    // char and count as below 0x20. A tab (0x09) is refused, a space (0x20) passes.
    auto token = stringMember(data, key);
    if (std::ranges::any_of(token, [](unsigned char c) { return c < 0x20 || c == 0x7F; })) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "A token holds a control character");
    }
    return token;
}

} // namespace

Credentials credentialsFrom(const AuthResponse& answer) {
    // The access and refresh tokens are both strings, so swapping them here would compile and
    // store each in the other's place.
    return {answer.token, answer.refreshToken, answer.refreshTokenExpires};
}

AuthResponse decodeAuthResponse(const nlohmann::json& data) {
    requireObject(data, "the authentication answer");
    std::optional<Uuid> userId;
    // A missing id is accepted, but one that is present and malformed fails the whole answer.
    if (auto text = optionalStringMember(data, "userId")) {
        userId = Uuid::parse(*text);
        if (!userId) {
            throw DecodingError(DecodingError::Kind::dataCorrupted, "Not a user id");
        }
    }
    return {userId, tokenMember(data, "token"), tokenMember(data, "refreshToken"),
            serviceDate(requiredMember(data, "refreshTokenExpires")),
            optionalStringMember(data, "profilePicture")};
}

AuthResponse AuthAPI::authenticate(std::string_view path, const nlohmann::json& body,
                                   std::stop_token stop) const {
    return client_.send(Method::post, path, {}, body, std::nullopt, decodeAuthResponse, std::move(stop));
}

AuthResponse AuthAPI::login(std::string_view email, std::string_view password, std::stop_token stop) const {
    return authenticate("api/v2/auth/login", {{"email", email}, {"password", password}}, std::move(stop));
}

AuthResponse AuthAPI::registerGuest(const Uuid& userId, std::string_view username,
                                    std::string_view displayName, std::string_view country,
                                    std::string_view deviceId, std::stop_token stop) const {
    // The id goes out in lower case, though the stored account keeps it in upper case.
    return authenticate("api/v2/auth/register/guest",
                        {{"userId", asciiLowerCased(userId.text())},
                         {"username", username},
                         {"displayName", displayName},
                         {"country", country},
                         {"deviceId", deviceId},
                         {"sourcePlatform", sourcePlatform}},
                        std::move(stop));
}

AuthResponse AuthAPI::registerUser(const NewAccount& account, std::string_view deviceId,
                                   std::stop_token stop) const {
    // NewAccount carries a single password, so the confirmation always equals it; comparing two
    // typed entries has to happen before this call.
    return authenticate("api/v2/auth/register/user",
                        {{"username", account.username},
                         {"email", account.email},
                         {"password", account.password},
                         {"confirmPassword", account.password},
                         {"displayName", account.displayName},
                         {"country", account.country},
                         {"deviceId", deviceId}},
                        std::move(stop));
}

AuthResponse AuthAPI::refresh(std::string_view refreshToken, std::stop_token stop) const {
    // The refresh token travels in the body under the key token, not as a bearer token.
    return authenticate("api/v2/auth/refresh-token", {{"token", refreshToken}}, std::move(stop));
}

void AuthAPI::requestPasswordReset(std::string_view email, std::stop_token stop) const {
    client_.send(Method::post, "api/v2/auth/password/reset/code", nlohmann::json{{"email", email}},
                 std::nullopt, std::move(stop));
}

void AuthAPI::resetPassword(std::string_view email, std::string_view resetCode, std::string_view newPassword,
                            std::stop_token stop) const {
    client_.send(Method::post, "api/v2/auth/password/reset",
                 nlohmann::json{{"email", email}, {"resetCode", resetCode}, {"newPassword", newPassword}},
                 std::nullopt, std::move(stop));
}

} // namespace keystrel
