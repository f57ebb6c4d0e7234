#pragma once

#include "api/auth/Credentials.h"
#include "api/client/APIClient.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace keystrel {

// The content of the registration form.
struct NewAccount {
    std::string username;
    std::string email;
    std::string password;
    std::string displayName;
    std::string country;

    bool operator==(const NewAccount&) const = default;
};

// The service's answer to a sign-in, a registration or a token renewal.
struct AuthResponse {
    std::optional<Uuid> userId;
    std::string token;
    std::string refreshToken;
    Date refreshTokenExpires;
    std::optional<std::string> profilePicture;

    bool operator==(const AuthResponse&) const = default;
};

// The credentials an answer carries.
[[nodiscard]] Credentials credentialsFrom(const AuthResponse& answer);

// Reads the "data" of an authentication answer; throws `DecodingError`.
[[nodiscard]] AuthResponse decodeAuthResponse(const nlohmann::json& data);

// The six calls under "api/v2/auth/". They carry no bearer token (they are how one is had), retry nothing,
// and store nothing; `AuthSession` is their one caller.
class AuthAPI {
public:
    static constexpr auto sourcePlatform = "Linux";

    explicit AuthAPI(APIClient client) : client_(std::move(client)) {}

    [[nodiscard]] const APIClient& client() const noexcept { return client_; }

    [[nodiscard]] AuthResponse login(std::string_view email, std::string_view password,
                                     std::stop_token stop) const;
    [[nodiscard]] AuthResponse registerGuest(const Uuid& userId, std::string_view username,
                                             std::string_view displayName, std::string_view country,
                                             std::string_view deviceId, std::stop_token stop) const;
    [[nodiscard]] AuthResponse registerUser(const NewAccount& account, std::string_view deviceId,
                                            std::stop_token stop) const;
    [[nodiscard]] AuthResponse refresh(std::string_view refreshToken, std::stop_token stop) const;
    void requestPasswordReset(std::string_view email, std::stop_token stop) const;
    void resetPassword(std::string_view email, std::string_view resetCode, std::string_view newPassword,
                       std::stop_token stop) const;

private:
    [[nodiscard]] AuthResponse authenticate(std::string_view path, const nlohmann::json& body,
                                            std::stop_token stop) const;

    APIClient client_;
};

} // namespace keystrel
