/*
 * Serves albums, a folder, texts and reviews generated from indexes instead of fetched. The
 * constructor fills the album list and the folder, which no later call changes, so they are read
 * without a lock. Metadata, previews and downloads are derived from an album's entry on each call,
 * and an unknown id fails there as a service error. The only state that changes is a single user
 * review, guarded by the mutex because calls may come from several threads.
 */
#include "DemoAlbums.h"

#include "api/APIError.h"

namespace keystrel {

namespace {

const char* const titles[] = {"Home Row Heroes", "Speed Sprints",   "Poems to Type", "Code Snippets",
                              "World Capitals",  "Famous Speeches", "Short Stories", "Science Facts"};

// Gives the same id for the same index in every run: 7 becomes twelve digits ending in 7 after the
// fixed prefix. The text is 36 characters and a terminator, hence the buffer of 37. The index must
// not be negative.
Uuid demoID(int index) {
    char text[37];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", index);
    return *Uuid::parse(text);
}

} // namespace

DemoAlbums::DemoAlbums(int count, std::function<std::string(int index)> coverURL) {
    for (int index = 0; index < count; ++index) {
        AlbumReference album;
        album.id = demoID(index + 1);
        album.title = titles[index % std::size(titles)];
        // The titles repeat after eight albums, so later ones carry their number: index 8 becomes
        // "Home Row Heroes 9".
        if (index >= static_cast<int>(std::size(titles))) {
            album.title += ' ';
            album.title += std::to_string(index + 1);
        }
        album.coverImageURL = coverURL(index);
        album.category = "Practice";
        // Kind alternates and each fourth album is paid, so indexes 0 to 3 cover casual and
        // challenging free albums and a paid one, which is always challenging.
        album.kind = index % 2 == 0 ? AlbumKind::casual : AlbumKind::challenging;
        album.pricing = index % 4 == 3 ? AlbumPricing::paid : AlbumPricing::free;
        album.textsCount = 5;
        album.reviewsCount = index % 3;
        album.averageRating = 4.5F;
        albums_.push_back(album);
    }
    folder_.id = demoID(0);
    folder_.name = "Start Here";
    folder_.description = "Albums for your first weeks.";
    folder_.albumsCount = std::min(count, 4);
    for (int index = 0; index < std::min(count, 4); ++index) {
        // The dereference holds because the loop above gave every album a cover address.
        folder_.coverImageURLs.push_back(*albums_[static_cast<size_t>(index)].coverImageURL);
    }
}

Storefront DemoAlbums::storefront(const std::string&, std::stop_token) {
    Storefront front;
    Storefront::Section albums{"New This Week", Storefront::Layout::shelf, {}};
    for (const AlbumReference& album : albums_) {
        albums.items.emplace_back(album);
    }
    front.sections.push_back(std::move(albums));
    front.sections.push_back({"Folders", Storefront::Layout::folders, {folder_}});
    return front;
}

// Ignores language, order, page size and token: the whole list comes back in index order, without
// a token for a next page.
AlbumPage DemoAlbums::browseAlbums(const std::string&, AlbumSort, bool, int64_t,
                                   const std::optional<std::string>&, std::stop_token) {
    return {{folder_}, albums_, std::nullopt};
}

AlbumPage DemoAlbums::searchAlbums(const std::string&, const std::optional<std::string>& query,
                                   const std::optional<std::string>&, std::optional<AlbumPricing>,
                                   std::optional<AlbumKind>, AlbumSort, bool, int64_t,
                                   const std::optional<std::string>&, std::stop_token) {
    AlbumPage page;
    for (const AlbumReference& album : albums_) {
        // Matches a part of the title, letter case included: "Poems" finds "Poems to Type",
        // "poems" finds nothing. No query or an empty one matches every album; the other filters
        // are ignored.
        if (!query || album.title.find(*query) != std::string::npos) {
            page.albums.push_back(album);
        }
    }
    return page;
}

AlbumFolderContents DemoAlbums::folderContents(const Uuid&, const std::string&, std::stop_token) {
    // The minimum keeps the end iterator inside a list of fewer than four albums.
    return {folder_, {albums_.begin(), albums_.begin() + std::min<ptrdiff_t>(4, std::ssize(albums_))}};
}

// The reference points into the album list, which stays unchanged after construction, so it lives
// as long as this object.
const AlbumReference& DemoAlbums::album(const Uuid& id) const {
    for (const AlbumReference& album : albums_) {
        if (album.id == id) {
            return album;
        }
    }
    throw APIError::server(404, "Album not found", {});
}

AlbumMetadata DemoAlbums::metadata(const Uuid& id) const {
    const AlbumReference& card = album(id);
    AlbumMetadata metadata;
    metadata.id = card.id;
    metadata.title = card.title;
    metadata.description = "Five texts that build up your speed one step at a time.";
    metadata.ownerName = "Keystrel Team";
    metadata.coverImageURL = card.coverImageURL;
    metadata.category = card.category;
    metadata.languageCode = "en";
    metadata.kind = card.kind;
    metadata.pricing = card.pricing;
    metadata.textsCount = 5;
    metadata.reviewsCount = card.reviewsCount;
    metadata.averageRating = card.averageRating;
    return metadata;
}

AlbumPreview DemoAlbums::albumPreview(const Uuid& albumId, std::stop_token) {
    AlbumPreview preview;
    preview.metadata = metadata(albumId);
    // Made from the download itself, so that the preview's text ids, order and conditions agree
    // with what a download delivers.
    for (const AlbumDownload::Text& text : downloadAlbum(albumId, {}).texts) {
        preview.texts.push_back({text.text.id, text.text.title, text.sequence, text.conditions});
    }
    return preview;
}

AlbumDownload DemoAlbums::downloadAlbum(const Uuid& albumId, std::stop_token) {
    AlbumDownload download;
    download.metadata = metadata(albumId);
    for (int step = 1; step <= 5; ++step) {
        AlbumDownload::Text text;
        // The remainder is at most 996, so each step keeps to its own thousand: step 1 gives 2000
        // to 2996, step 5 gives 6000 to 6996. The ids of one album's texts therefore differ, and
        // stay the same from call to call while the hash does.
        text.text.id = demoID(1000 * (step + 1) + static_cast<int>(std::hash<Uuid>{}(albumId) % 997));
        text.text.title = "Text " + std::to_string(step);
        text.text.text = "asdf jkl; fall lads ask dad";
        text.text.author = "Keystrel";
        text.text.languageCode = "en";
        text.sequence = step;
        // The middle bound rises with the step, from 10 to 50; the other two stay at zero.
        text.conditions = {0, 10 * step, 0};
        download.texts.push_back(text);
    }
    return download;
}

void DemoAlbums::acquireAlbum(const Uuid& albumId, std::stop_token) {
    // Looked up only for the exception that an unknown id throws; nothing is recorded.
    static_cast<void>(album(albumId));
}

AlbumReviewPage DemoAlbums::fetchReviews(const Uuid&, int64_t, const std::optional<std::string>&,
                                         std::stop_token) {
    AlbumReviewPage page;
    AlbumReview review;
    review.id = demoID(900);
    review.displayName = "Ann Lee";
    review.rating = 5;
    review.title = "Finally faster";
    review.body = "The steps are short enough to repeat.";
    page.reviews.push_back(review);
    // Read as one to five stars, the counts add up to 10 ratings and to (3 * 1 + 4 * 3 + 5 * 6) /
    // 10 = 4.5, in line with the average given.
    page.stats = AlbumReviewStats{4.5F, 10, {0, 0, 1, 3, 6}};
    std::scoped_lock guard(mutex_);
    page.userReview = userReview_;
    return page;
}

void DemoAlbums::saveReview(const Uuid& albumId, int64_t rating, const std::string& title,
                            const std::string& body, std::stop_token) {
    AlbumReview review;
    review.id = demoID(901);
    review.albumID = albumId;
    review.displayName = "You";
    review.rating = rating;
    review.title = title;
    review.body = body;
    // The review is built before the lock is taken, so only the assignment is guarded. A second
    // save replaces the first.
    std::scoped_lock guard(mutex_);
    userReview_ = review;
}

void DemoAlbums::deleteReview(const Uuid&, std::stop_token) {
    std::scoped_lock guard(mutex_);
    userReview_.reset();
}

} // namespace keystrel
