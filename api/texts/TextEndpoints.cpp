/*
 * Pulls the text feed and uploads or deletes the user's texts, each as one authorized request. A
 * pull returns a single page: the caller passes that page's continuation token to get the next
 * one.
 */
#include "api/auth/AuthSession.h"
#include "api/formats/ServiceJson.h"

namespace keystrel {

using Method = APIClient::Method;

namespace {

constexpr std::string_view textPullPath = "api/v2/typingtexts/sync";
constexpr std::string_view textsPath = "api/v1/typingtexts";

} // namespace

SyncPage<ServerText> AuthSession::pullTexts(Date lastSync,
                                            const std::optional<std::string>& continuationToken,
                                            int64_t pageSize, std::stop_token stop) {
    return authorizedSend(Method::get, textPullPath, syncPageQuery(lastSync, continuationToken, pageSize),
                          std::nullopt, SyncPage<ServerText>::decode, std::move(stop));
}

void AuthSession::uploadText(const TextUpload& upload, std::stop_token stop) {
    authorizedSend(Method::post, textsPath, JsonText{jsonText(upload)}, std::move(stop));
}

void AuthSession::deleteText(const Uuid& textId, Date deletedAt, std::stop_token stop) {
    // The deletion names its text in the JSON body, together with the time of deletion, and not in
    // the path as the deletion of a review does.
    authorizedSend(Method::remove, textsPath, JsonText{jsonText(TextDeletionRequest{textId, deletedAt})},
                   std::move(stop));
}

} // namespace keystrel
