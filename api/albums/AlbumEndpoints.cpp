/*
 * Implements the album calls of AuthSession, from browsing the store to downloading an album and
 * uploading an attempt. Each method builds a path and, where needed, a query or body, and hands
 * them to authorizedSend with the decoder for the answer, or without one where nothing is read
 * back. Nothing is kept here between calls, so paging rests with the caller, who passes the
 * continuation token in. The caller's stop token goes down with each request.
 */
#include "api/albums/CodedCase.h"
#include "api/auth/AuthSession.h"
#include "api/client/URLEncoding.h"
#include "api/formats/ServiceJson.h"

namespace keystrel {

using Method = APIClient::Method;

namespace {

constexpr std::string_view storefrontPath = "api/v2/albums/storefront";
constexpr std::string_view browsePath = "api/v2/albums/browse";
constexpr std::string_view searchPath = "api/v2/albums/search";
constexpr std::string_view albumsPath = "api/v1/albums/";
constexpr std::string_view albumSyncPath = "api/v1/usersprofile/album/sync";

// The tail brings its own slash: "/metadata" gives the preview call, "/acquire" the acquire call,
// and an empty tail the download.
std::string albumPath(const Uuid& albumId, std::string_view tail = {}) {
    return std::string(albumsPath) + lowerCaseText(albumId) + std::string(tail);
}

// The browse family's first four items.
APIClient::Query listingQuery(const std::string& languageCode, AlbumSort sort, bool ascending,
                              int64_t pageSize) {
    // The direction goes out as a code, "0" for ascending and "1" for descending, not as a
    // boolean. The item names start with a capital here, unlike the "languageCode" of the
    // storefront and folder calls.
    return {{"LanguageCode", languageCode},
            {"SortBy", std::to_string(codeOf(sort))},
            {"SortDirection", ascending ? "0" : "1"},
            {"PageSize", std::to_string(pageSize)}};
}

// Leaves the item out when there is no value; a value that is present but empty is still sent.
void addIfGiven(APIClient::Query& query, std::string name, const std::optional<std::string>& value) {
    if (value) {
        query.push_back({std::move(name), *value});
    }
}

} // namespace

Storefront AuthSession::fetchStorefront(const std::string& languageCode, std::stop_token stop) {
    return authorizedSend(Method::get, storefrontPath, {{"languageCode", languageCode}}, std::nullopt,
                          Storefront::decode, std::move(stop));
}

AlbumPage AuthSession::browseAlbums(const std::string& languageCode, AlbumSort sort, bool ascending,
                                    int64_t pageSize, const std::optional<std::string>& continuationToken,
                                    std::stop_token stop) {
    auto query = listingQuery(languageCode, sort, ascending, pageSize);
    addIfGiven(query, "ContinuationToken", continuationToken);
    return authorizedSend(Method::get, browsePath, query, std::nullopt, AlbumPage::decode, std::move(stop));
}

AlbumPage AuthSession::searchAlbums(const std::string& languageCode, const std::optional<std::string>& query,
                                    const std::optional<std::string>& category,
                                    std::optional<AlbumPricing> pricing, std::optional<AlbumKind> kind,
                                    AlbumSort sort, bool ascending, int64_t pageSize,
                                    const std::optional<std::string>& continuationToken,
                                    std::stop_token stop) {
    auto items = listingQuery(languageCode, sort, ascending, pageSize);
    // An empty search text is treated as none, unlike an empty category, which addIfGiven sends as
    // it stands.
    if (query && !query->empty()) {
        items.push_back({"Query", *query});
    }
    addIfGiven(items, "Category", category);
    // The test is on the optional, not on the code: free has code 0, and testing the code would
    // lose that filter.
    if (pricing) {
        items.push_back({"PricingType", std::to_string(codeOf(*pricing))});
    }
    if (kind) {
        items.push_back({"AlbumType", std::to_string(codeOf(*kind))});
    }
    addIfGiven(items, "ContinuationToken", continuationToken);
    return authorizedSend(Method::get, searchPath, items, std::nullopt, AlbumPage::decode, std::move(stop));
}

std::vector<AlbumReference> AuthSession::featuredAlbums(const std::string& languageCode, int64_t pageSize,
                                                        std::stop_token stop) {
    // Uses the search call with a flag and names no sort, so the order is left to the service.
    // Only the albums of the one page are returned, and the caller gets no means to ask for the
    // next.
    const APIClient::Query query{
        {"LanguageCode", languageCode}, {"IsFeatured", "true"}, {"PageSize", std::to_string(pageSize)}};
    return authorizedSend(Method::get, searchPath, query, std::nullopt, AlbumPage::decode, std::move(stop))
        .albums;
}

std::vector<AlbumReference> AuthSession::newestAlbums(const std::string& languageCode, int64_t pageSize,
                                                      std::stop_token stop) {
    // The false asks for descending order, sent as SortDirection "1", so the latest dates come
    // first.
    const auto query = listingQuery(languageCode, AlbumSort::date, false, pageSize);
    return authorizedSend(Method::get, searchPath, query, std::nullopt, AlbumPage::decode, std::move(stop))
        .albums;
}

AlbumReference AuthSession::defaultAlbums(const std::string& languageCode, std::stop_token stop) {
    // The language code is the caller's text inside the path, so it is encoded as a single
    // segment; a slash in it could otherwise change which call is made. The answer is decoded as
    // one album, although the method's name is a plural.
    return authorizedSend(Method::get, "api/v1/albums/default/" + percentEncodedPathSegment(languageCode), {},
                          std::nullopt, AlbumReference::decode, std::move(stop));
}

AlbumFolderContents AuthSession::folderContents(const Uuid& folderId, const std::string& languageCode,
                                                std::stop_token stop) {
    // The id goes in without encoding, since the text of a UUID is only hexadecimal digits and
    // hyphens.
    return authorizedSend(Method::get, "api/v2/albums/folders/" + lowerCaseText(folderId),
                          {{"languageCode", languageCode}}, std::nullopt, AlbumFolderContents::decode,
                          std::move(stop));
}

AlbumPreview AuthSession::fetchAlbumPreview(const Uuid& albumId, std::stop_token stop) {
    return authorizedSend(Method::get, albumPath(albumId, "/metadata"), {}, std::nullopt,
                          AlbumPreview::decode, std::move(stop));
}

AlbumDownload AuthSession::downloadAlbum(const Uuid& albumId, std::stop_token stop) {
    return authorizedSend(Method::get, albumPath(albumId), {}, std::nullopt, AlbumDownload::decode,
                          std::move(stop));
}

void AuthSession::acquireAlbum(const Uuid& albumId, std::stop_token stop) {
    // This POST has no body and no decoder, so the caller learns of success only by the call
    // returning without an exception.
    authorizedSend(Method::post, albumPath(albumId, "/acquire"), std::nullopt, std::move(stop));
}

AlbumPage AuthSession::ownedAlbums(const std::string& segment,
                                   const std::optional<std::string>& continuationToken,
                                   std::stop_token stop) {
    APIClient::Query query;
    addIfGiven(query, "continuationToken", continuationToken);
    // The segment is encoded for the same reason as the language code of defaultAlbums.
    return authorizedSend(Method::get, "api/v1/albums/owned/" + percentEncodedPathSegment(segment), query,
                          std::nullopt, AlbumPage::decode, std::move(stop));
}

AlbumProgress AuthSession::fetchAlbumProgress(const Uuid& albumId, std::stop_token stop) {
    // Progress lies under the user's profile and not under albumsPath, so albumPath cannot build
    // this address.
    return authorizedSend(Method::get, "api/v1/usersprofile/album/" + lowerCaseText(albumId) + "/progress",
                          {}, std::nullopt, AlbumProgress::decode, std::move(stop));
}

void AuthSession::syncAlbumAttempt(const AlbumAttemptUpload& upload, std::stop_token stop) {
    // The upload is turned into JSON text before authorizedSend is entered, so if writing it
    // throws, no request is made.
    authorizedSend(Method::post, albumSyncPath, JsonText{jsonText(upload)}, std::move(stop));
}

} // namespace keystrel
