/*
 * Turns an album into the column values of its table row and builds an album back from such a row.
 * The two directions share nothing but the column names, which each spells out for itself, so a
 * new field has to be added to both. A field left out of the read would silently keep its in-class
 * default.
 */
#include "data/records/Album.h"

namespace keystrel {

// The tags share one column as JSON text, which `fromRow` decodes again with `row.json`.
std::vector<ColumnValue> Album::columnValues() const {
    return {{"id", toSql(id)},
            {"userId", toSql(userId)},
            {"title", toSql(title)},
            {"description", toSql(description)},
            {"ownerName", toSql(ownerName)},
            {"coverImageURL", toSql(coverImageURL)},
            {"category", toSql(category)},
            {"languageCode", toSql(languageCode)},
            {"tags", toSql(encodeStoredJson(tags))},
            {"pricing", toSql(pricing)},
            {"kind", toSql(kind)},
            {"difficulty", toSql(difficulty)},
            {"textsCount", toSql(textsCount)},
            {"reviewsCount", toSql(reviewsCount)},
            {"averageRating", toSql(averageRating)},
            {"purchasesCount", toSql(purchasesCount)},
            {"isFavorite", toSql(isFavorite)},
            {"downloadedAt", toSql(downloadedAt)},
            {"modifiedAt", toSql(modifiedAt)}};
}

Album Album::fromRow(const Row& row) {
    Album album;
    album.id = row.get<Uuid>("id");
    album.userId = row.get<Uuid>("userId");
    album.title = row.get<std::string>("title");
    album.description = row.get<std::string>("description");
    album.ownerName = row.get<std::string>("ownerName");
    // The only column read as optional, so an album without a cover stays distinct from one whose
    // cover is an empty string.
    album.coverImageURL = row.optional<std::string>("coverImageURL");
    album.category = row.get<std::string>("category");
    album.languageCode = row.get<std::string>("languageCode");
    album.tags = row.json<std::vector<std::string>>("tags");
    album.pricing = row.get<int64_t>("pricing");
    album.kind = row.get<int64_t>("kind");
    album.difficulty = row.get<int64_t>("difficulty");
    album.textsCount = row.get<int64_t>("textsCount");
    album.reviewsCount = row.get<int64_t>("reviewsCount");
    album.averageRating = row.get<float>("averageRating");
    album.purchasesCount = row.get<int64_t>("purchasesCount");
    album.isFavorite = row.get<bool>("isFavorite");
    album.downloadedAt = row.get<Date>("downloadedAt");
    album.modifiedAt = row.get<Date>("modifiedAt");
    return album;
}

} // namespace keystrel
