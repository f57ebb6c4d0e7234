/*
 * Turns a downloaded album into the album and text records to keep. checkedKeptRecords first
 * validates the download against the requested id, then has makeKeptRecords convert it, and
 * refuses a result without texts. makeKeptRecords on its own validates nothing and may return an
 * album with no texts. Nothing is stored here, so a refusal, thrown as AlbumDownloadRefused,
 * leaves no partial records behind.
 */
#include "app/albums/model/KeptRecords.h"

#include "sync/TextSync.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace keystrel {

namespace {

using Reason = AlbumDownloadRefused::Reason;

// A bound of zero or less asks for nothing, and a text with no real bound gets no conditions at
// all. Bounds of 0 attempts, 20 wpm and 0 % are kept as they are, while three zeros give nullopt.
// Accuracy is tested after narrowing, so what counts is the value that is kept; a NaN counts as no
// bound.
std::optional<StepConditions> stepConditions(const AlbumConditions& conditions) {
    const auto accuracy = static_cast<float>(conditions.minimumAccuracy);
    if (conditions.minimumAttempts <= 0 && conditions.minimumWpm <= 0 && !(accuracy > 0)) {
        return std::nullopt;
    }
    return StepConditions{conditions.minimumAttempts, conditions.minimumWpm, accuracy};
}

// Throws at the first fault found, before any record is made. An empty text list passes here and
// is refused later for having nothing to practise.
void check(const AlbumDownload& download, const Uuid& albumID) {
    if (download.metadata.id != albumID) {
        throw AlbumDownloadRefused(Reason::malformed, "The download is of another album");
    }
    std::unordered_set<Uuid> ids;
    for (const AlbumDownload::Text& item : download.texts) {
        // insert reports false for an id already in the set, so the second text with the same id
        // is the one refused.
        if (!ids.insert(item.text.id).second) {
            throw AlbumDownloadRefused(Reason::malformed,
                                       "The download repeats the text " + item.text.id.text());
        }
        if (item.text.text.empty()) {
            throw AlbumDownloadRefused(Reason::malformed, "The text " + item.text.id.text() + " is empty");
        }
        // Narrowed to the 32 bits it is stored in, a bound must still be a number; a percentage outside 0 to
        // 100 could never be met or always would be.
        const auto accuracy = static_cast<float>(item.conditions.minimumAccuracy);
        // The finite test is needed for NaN, which would pass both range comparisons.
        if (!std::isfinite(accuracy) || accuracy < 0 || accuracy > 100) {
            throw AlbumDownloadRefused(Reason::malformed,
                                       "The text " + item.text.id.text() + " asks for an accuracy of " +
                                           std::to_string(item.conditions.minimumAccuracy) + " %");
        }
    }
}

} // namespace

KeptRecords makeKeptRecords(const AlbumDownload& download,
                            const std::set<std::string, std::less<>>& languageCodes, Date now) {
    const AlbumMetadata& metadata = download.metadata;
    KeptRecords records;
    Album& album = records.album;
    album.id = metadata.id;
    // The database puts the local user's id in its place.
    album.userId = Uuid::random();
    album.title = metadata.title;
    album.description = metadata.description;
    album.ownerName = metadata.ownerName;
    album.coverImageURL = metadata.coverImageURL;
    album.category = metadata.category;
    album.languageCode = metadata.languageCode;
    album.tags = metadata.tags;
    // Pricing and kind are kept as their numeric values, so renumbering those enums would change
    // what kept albums mean.
    album.pricing = static_cast<int64_t>(metadata.pricing);
    album.kind = static_cast<int64_t>(metadata.kind);
    album.difficulty = static_cast<int64_t>(metadata.difficulty);
    // The service's own count, which can exceed the number of text records when some texts are
    // dropped below.
    album.textsCount = metadata.textsCount;
    album.reviewsCount = metadata.reviewsCount;
    album.averageRating = metadata.averageRating;
    album.purchasesCount = metadata.purchasesCount;
    album.isFavorite = false;
    album.downloadedAt = now;
    album.modifiedAt = now;

    // Pointers are sorted because the download is const and its texts need not be copied for it;
    // they stay valid as the list is not changed.
    std::vector<const AlbumDownload::Text*> items;
    for (const AlbumDownload::Text& item : download.texts) {
        items.push_back(&item);
    }
    // Stable, so texts with equal sequence numbers stay in download order: sequences 2, 1, 1 come
    // out as the second, the third, then the first text.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto* a, const auto* b) { return a->sequence < b->sequence; });
    for (const AlbumDownload::Text* item : items) {
        ServerText text = item->text;
        text.isForUser = false;
        auto local = TextSync::makeLocalText(text, languageCodes, now);
        // A text that yields no local record is left out and the others keep their sequence
        // numbers, so 1, 2, 3 without the second stays 1, 3.
        if (!local) {
            continue;
        }
        local->albumId = metadata.id;
        local->albumSequence = item->sequence;
        local->albumConditions = stepConditions(item->conditions);
        records.texts.push_back(std::move(*local));
    }
    return records;
}

KeptRecords checkedKeptRecords(const AlbumDownload& download, const Uuid& albumID,
                               const std::set<std::string, std::less<>>& languageCodes, Date now) {
    check(download, albumID);
    KeptRecords records = makeKeptRecords(download, languageCodes, now);
    // Tested after the conversion, since a download full of texts can still yield none. The
    // separate reason lets albumFailureOf tell this case from a malformed download.
    if (records.texts.empty()) {
        throw AlbumDownloadRefused(Reason::noPractisableTexts, "The album has no text to practise");
    }
    return records;
}

} // namespace keystrel
