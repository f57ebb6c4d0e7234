/*
 * Fetches, saves and deletes album reviews for the signed-in user. Each method builds its query,
 * body or path and leaves the sending to authorizedSend, passing the stop token on. Reviews are
 * addressed by the album's id throughout, never by the id of the review.
 */
#include "api/auth/AuthSession.h"
#include "api/formats/ServiceJson.h"

namespace keystrel {

using Method = APIClient::Method;

namespace {

constexpr std::string_view reviewsPath = "api/v1/reviews";

// Makes an empty text absent, so that writeJson leaves its key out of the upload.
std::optional<std::string> unlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace

AlbumReviewPage AuthSession::fetchReviews(const Uuid& albumId, int64_t pageSize,
                                          const std::optional<std::string>& continuationToken,
                                          std::stop_token stop) {
    APIClient::Query query{{"EntityId", lowerCaseText(albumId)}, {"PageSize", std::to_string(pageSize)}};
    // The first page is asked for without a token; a later one with the token that the page before
    // it carried.
    if (continuationToken) {
        query.push_back({"ContinuationToken", *continuationToken});
    }
    return authorizedSend(Method::get, reviewsPath, query, std::nullopt, AlbumReviewPage::decode,
                          std::move(stop));
}

void AuthSession::saveReview(const Uuid& albumId, int64_t rating, const std::string& title,
                             const std::string& body, std::stop_token stop) {
    const ReviewUpload upload{albumId, ReviewUpload::albumEntity, unlessEmpty(title), unlessEmpty(body),
                              rating};
    authorizedSend(Method::put, reviewsPath, JsonText{jsonText(upload)}, std::move(stop));
}

// The album's id is enough to name the review, so callers need not have fetched it first.
void AuthSession::deleteReview(const Uuid& albumId, std::stop_token stop) {
    authorizedSend(Method::remove, std::string(reviewsPath) + "/" + lowerCaseText(albumId), std::nullopt,
                   std::move(stop));
}

} // namespace keystrel
