/*
 * Decides whether an account's picture address may be handed on for fetching, and returns it
 * unchanged if so.
 */
#include "app/account/model/PictureAddress.h"

#include "api/client/URLParts.h"

namespace keystrel {

std::optional<std::string> profilePictureAddress(const std::optional<Account>& account,
                                                 bool allowsLoopbackHttp) {
    if (!account || !account->profilePicture || account->profilePicture->empty()) {
        return std::nullopt;
    }
    const auto parts = urlParts(*account->profilePicture);
    if (!parts || parts->host.empty() || parts->hasUser) {
        return std::nullopt;
    }
    const bool allowed = parts->scheme == "https" ||
                         (allowsLoopbackHttp && parts->scheme == "http" && isLoopbackHost(parts->host));
    return allowed ? account->profilePicture : std::nullopt;
}

} // namespace keystrel
