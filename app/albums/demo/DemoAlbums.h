#pragma once

#include "api/albums/AlbumsLoading.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace keystrel {

// An album service made up in memory, for the albums screen's benchmark and view tests: a storefront and a
// browse list of `count` albums (one page, no further pages), a folder of the first four, every album's
// preview and download of five English texts, and a page of two reviews. Answers at once; thread-safe.
class DemoAlbums final : public AlbumsLoading {
public:
    // `coverURL` gives the cover address of the album at an index.
    DemoAlbums(int count, std::function<std::string(int index)> coverURL);

    [[nodiscard]] const std::vector<AlbumReference>& albums() const noexcept { return albums_; }
    [[nodiscard]] const AlbumFolder& folder() const noexcept { return folder_; }

    Storefront storefront(const std::string& languageCode, std::stop_token stop) override;
    AlbumPage browseAlbums(const std::string& languageCode, AlbumSort sort, bool ascending, int64_t pageSize,
                           const std::optional<std::string>& token, std::stop_token stop) override;
    AlbumPage searchAlbums(const std::string& languageCode, const std::optional<std::string>& query,
                           const std::optional<std::string>& category, std::optional<AlbumPricing> pricing,
                           std::optional<AlbumKind> kind, AlbumSort sort, bool ascending, int64_t pageSize,
                           const std::optional<std::string>& token, std::stop_token stop) override;
    AlbumFolderContents folderContents(const Uuid& folderId, const std::string& languageCode,
                                       std::stop_token stop) override;
    AlbumPreview albumPreview(const Uuid& albumId, std::stop_token stop) override;
    AlbumDownload downloadAlbum(const Uuid& albumId, std::stop_token stop) override;
    void acquireAlbum(const Uuid& albumId, std::stop_token stop) override;
    AlbumReviewPage fetchReviews(const Uuid& albumId, int64_t pageSize,
                                 const std::optional<std::string>& token, std::stop_token stop) override;
    void saveReview(const Uuid& albumId, int64_t rating, const std::string& title, const std::string& body,
                    std::stop_token stop) override;
    void deleteReview(const Uuid& albumId, std::stop_token stop) override;

private:
    [[nodiscard]] const AlbumReference& album(const Uuid& id) const;
    [[nodiscard]] AlbumMetadata metadata(const Uuid& id) const;

    std::vector<AlbumReference> albums_;
    AlbumFolder folder_;
    mutable std::mutex mutex_;
    std::optional<AlbumReview> userReview_;
};

} // namespace keystrel
