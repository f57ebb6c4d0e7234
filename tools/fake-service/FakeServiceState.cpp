/*
 * Turns the service's accounts, files, tokens and issue counter into one JSON object and reads
 * such an object back. Both directions hold mutex_ while they touch the state, so the saved parts
 * belong to the same moment. Restoring adds to what is there: an entry with the same key is
 * replaced and the others stay.
 */
#include "api/formats/Base64.h"
#include "tools/fake-service/FakeService.h"

#include <algorithm>

namespace keystrel::testing {

namespace {

nlohmann::json tokens(const auto& issued) {
    nlohmann::json saved = nlohmann::json::object();
    for (const auto& [token, grant] : issued) {
        // The bare count loses its unit. restoreTokens reads it as milliseconds, so the two must
        // change together.
        saved[token] = {{"email", grant.email}, {"expires", grant.expires.time_since_epoch().count()}};
    }
    return saved;
}

void restoreTokens(const nlohmann::json& saved, auto& issued) {
    if (!saved.is_object()) {
        return;
    }
    for (const auto& [token, grant] : saved.items()) {
        // A missing member reads as null here, so an absent and a mistyped one both fail the type
        // check and the entry is skipped instead of throwing.
        if (grant.is_object() && grant.value("email", nlohmann::json()).is_string() &&
            grant.value("expires", nlohmann::json()).is_number_integer()) {
            issued[token] = {grant["email"].template get<std::string>(),
                             Date{std::chrono::milliseconds{grant["expires"].template get<std::int64_t>()}}};
        }
    }
}

} // namespace

std::optional<std::string> FakeService::userIdOf(const std::string& email) const {
    std::scoped_lock guard(mutex_);
    const auto found = accounts_.find(email);
    return found == accounts_.end() ? std::nullopt : std::optional(found->second.userId);
}

nlohmann::json FakeService::saved() const {
    std::scoped_lock guard(mutex_);
    nlohmann::json accounts = nlohmann::json::array();
    for (const auto& [email, account] : accounts_) {
        accounts.push_back({{"userId", account.userId},
                            {"email", account.email},
                            {"username", account.username},
                            {"displayName", account.displayName},
                            {"country", account.country},
                            {"passwordDigest", account.passwordDigest},
                            {"deviceId", account.deviceId},
                            {"isGuest", account.isGuest}});
    }
    nlohmann::json files = nlohmann::json::object();
    for (const auto& [path, file] : files_) {
        // The contents can be any bytes, but a JSON string must be UTF-8, so they go out as
        // base64.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
        files[path] = {{"bytes", base64Text({bytes, file.bytes.size()})}, {"contentType", file.contentType}};
    }
    return {{"accounts", std::move(accounts)},
            {"files", std::move(files)},
            {"accessTokens", tokens(accessTokens_)},
            {"refreshTokens", tokens(refreshTokens_)},
            {"issuedCount", issuedCount_}};
}

void FakeService::restore(const nlohmann::json& saved) {
    if (!saved.is_object()) {
        return;
    }
    std::scoped_lock guard(mutex_);
    for (const auto& account : saved.value("accounts", nlohmann::json::array())) {
        const auto text = [&](const char* key) { return account.value(key, std::string()); };
        // The object check must come first: value() throws on anything but an object, and text
        // calls it. An account without an email has no key to be stored under.
        if (!account.is_object() || text("email").empty()) {
            continue;
        }
        // An account saved without isGuest comes back as a guest.
        accounts_[text("email")] = {
            text("userId"),  text("email"),          text("username"), text("displayName"),
            text("country"), text("passwordDigest"), text("deviceId"), account.value("isGuest", true)};
    }
    // Kept in a variable: the items of a temporary would outlive it.
    const nlohmann::json files = saved.value("files", nlohmann::json::object());
    for (const auto& [path, file] : files.items()) {
        const auto bytes = file.is_object() ? base64Bytes(file.value("bytes", std::string())) : std::nullopt;
        if (bytes) {
            files_[path] = {std::string(bytes->begin(), bytes->end()),
                            file.value("contentType", std::string())};
        }
    }
    restoreTokens(saved.value("accessTokens", nlohmann::json()), accessTokens_);
    restoreTokens(saved.value("refreshTokens", nlohmann::json()), refreshTokens_);
    // The counter only moves forward: with 5 here and 3 saved it stays 5, and with 9 saved it
    // becomes 9.
    issuedCount_ = std::max(issuedCount_, saved.value("issuedCount", std::uint64_t{0}));
}

} // namespace keystrel::testing
