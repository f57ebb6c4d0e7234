/*
 * Defines the session's customization and reward calls, each one an `authorizedSend` with a
 * method, a path, an optional body and, where an answer is wanted, the decoder for it. Reading and
 * writing share a path and differ only in the method.
 */
#include "api/auth/AuthSession.h"
#include "api/formats/ServiceJson.h"

namespace keystrel {

using Method = APIClient::Method;

namespace {

constexpr std::string_view customizationPath = "api/v2/UsersProfile/customization";
constexpr std::string_view entitlementsPath = "api/v2/UsersProfile/entitlements";

} // namespace

ServerCustomization AuthSession::fetchCustomization(std::stop_token stop) {
    return authorizedSend(Method::get, customizationPath, {}, std::nullopt, ServerCustomization::decode,
                          std::move(stop));
}

ServerCustomization AuthSession::saveCustomization(const ServerCustomization& customization,
                                                   std::stop_token stop) {
    // Sent as ready JSON text, so the record's `writeJson` decides which members appear: with only
    // an avatar set, the body has no "cardStyleJson" key.
    return authorizedSend(Method::put, customizationPath, {}, JsonText{jsonText(customization)},
                          ServerCustomization::decode, std::move(stop));
}

std::vector<ServerEntitlement> AuthSession::fetchEntitlements(std::stop_token stop) {
    return authorizedSend(Method::get, entitlementsPath, {}, std::nullopt, ServerEntitlement::decodeList,
                          std::move(stop));
}

void AuthSession::claimEntitlement(const EntitlementClaim& claim, std::stop_token stop) {
    // No decoder is passed: success is simply returning, and a failure's exception is what
    // `claimOutcome` sorts.
    authorizedSend(Method::post, entitlementsPath, JsonText{jsonText(claim)}, std::move(stop));
}

} // namespace keystrel
