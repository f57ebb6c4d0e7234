#pragma once

#include "api/albums/AlbumCatalog.h"
#include "api/albums/AlbumPreview.h"
#include "api/albums/Storefront.h"
#include "api/reviews/AlbumReview.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

namespace keystrel {

// The service operations that the album models use; `AuthSession` is the one implementation. Every call
// blocks, so the models run it on their worker, and throws `APIError`, or `Cancelled` once `stop` is
// requested.
class AlbumsLoading {
public:
    virtual ~AlbumsLoading() = default;

    [[nodiscard]] virtual Storefront storefront(const std::string& languageCode, std::stop_token stop) = 0;
    [[nodiscard]] virtual AlbumPage browseAlbums(const std::string& languageCode, AlbumSort sort,
                                                 bool ascending, int64_t pageSize,
                                                 const std::optional<std::string>& continuationToken,
                                                 std::stop_token stop) = 0;
    // `query` is sent only when it is not empty; `category` whenever it is given, an empty one too.
    [[nodiscard]] virtual AlbumPage
    searchAlbums(const std::string& languageCode, const std::optional<std::string>& query,
                 const std::optional<std::string>& category, std::optional<AlbumPricing> pricing,
                 std::optional<AlbumKind> kind, AlbumSort sort, bool ascending, int64_t pageSize,
                 const std::optional<std::string>& continuationToken, std::stop_token stop) = 0;
    [[nodiscard]] virtual AlbumFolderContents
    folderContents(const Uuid& folderId, const std::string& languageCode, std::stop_token stop) = 0;
    [[nodiscard]] virtual AlbumPreview albumPreview(const Uuid& albumId, std::stop_token stop) = 0;
    [[nodiscard]] virtual AlbumDownload downloadAlbum(const Uuid& albumId, std::stop_token stop) = 0;
    // Records with the service that the user owns the album; the answer carries nothing.
    virtual void acquireAlbum(const Uuid& albumId, std::stop_token stop) = 0;

    [[nodiscard]] virtual AlbumReviewPage fetchReviews(const Uuid& albumId, int64_t pageSize,
                                                       const std::optional<std::string>& continuationToken,
                                                       std::stop_token stop) = 0;
    // Writes the user's review of the album, or replaces it; an empty title or body is left out.
    virtual void saveReview(const Uuid& albumId, int64_t rating, const std::string& title,
                            const std::string& body, std::stop_token stop) = 0;
    // Removes the user's review of the album.
    virtual void deleteReview(const Uuid& albumId, std::stop_token stop) = 0;
};

} // namespace keystrel
