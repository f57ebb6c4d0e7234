#pragma once

#include "api/albums/RecordReaders.h"
#include "data/db/Uuid.h"

#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// How the online album store classifies an album, and the order in which it is asked to list albums. Each
// code is what the service sends and is asked for.
enum class AlbumKind { casual, challenging };
enum class AlbumDifficulty { easy, medium, hard };
enum class AlbumPricing { free, paid };
enum class AlbumSort { date, price, rating, purchases, reviews };

inline constexpr std::array allAlbumKinds{AlbumKind::casual, AlbumKind::challenging};
inline constexpr std::array allAlbumDifficulties{AlbumDifficulty::easy, AlbumDifficulty::medium,
                                                 AlbumDifficulty::hard};
inline constexpr std::array allAlbumPricings{AlbumPricing::free, AlbumPricing::paid};
inline constexpr std::array allAlbumSorts{AlbumSort::date, AlbumSort::price, AlbumSort::rating,
                                          AlbumSort::purchases, AlbumSort::reviews};

// The classifications as a card or an album's metadata reads them: a missing or unreadable code gives the
// first case. A pricing code other than 0 reads as `paid`, so that an album not known to be free is never
// offered as free: its page gets it before it downloads it.
[[nodiscard]] AlbumKind albumKindOf(std::optional<int64_t> code);
[[nodiscard]] AlbumDifficulty albumDifficultyOf(std::optional<int64_t> code);
[[nodiscard]] AlbumPricing albumPricingOf(std::optional<int64_t> code);

// The album card of the store: what a store tile, a browse or search result, a folder page or a home tile
// shows of an album. Only read, never sent.
struct AlbumReference {
    Uuid id;
    std::string title;
    std::optional<std::string> coverImageURL;
    std::string description;
    std::string category;
    AlbumKind kind = AlbumKind::casual;
    AlbumDifficulty difficulty = AlbumDifficulty::easy;
    AlbumPricing pricing = AlbumPricing::free;
    int64_t textsCount = 0;
    int64_t reviewsCount = 0;
    float averageRating = 0;
    int64_t purchasesCount = 0;
    bool isFeatured = false;
    bool isForKids = false;

    // Lenient: every member but "id" falls back to its default. Throws DecodingError for a value that is
    // not an object, or "Not an album id".
    [[nodiscard]] static AlbumReference decode(const nlohmann::json& json);

    friend bool operator==(const AlbumReference&, const AlbumReference&) = default;
};

// A named group of albums in the store; a folder page is a step of the albums screen's navigation.
struct AlbumFolder {
    Uuid id;
    std::string name;
    // An empty text stays an empty description.
    std::optional<std::string> description;
    int64_t albumsCount = 0;
    std::vector<std::string> coverImageURLs;

    // Lenient as the card; "Not a folder id". A cover list with any element that is not a text is empty;
    // otherwise the texts that are not addresses are dropped.
    [[nodiscard]] static AlbumFolder decode(const nlohmann::json& json);

    friend bool operator==(const AlbumFolder&, const AlbumFolder&) = default;
};

// The members that an album card and an album's metadata share, read leniently into either. A cover that
// is missing, not a text, empty or not an address is none.
template <class Album> void readAlbumMembers(const nlohmann::json& json, Album& album) {
    album.title = lenientString(json, "title").value_or("");
    album.description = lenientString(json, "description").value_or("");
    album.category = lenientString(json, "category").value_or("");
    const auto cover = lenientString(json, "coverImageUrl");
    album.coverImageURL = cover ? webAddress(*cover) : std::nullopt;
    album.kind = albumKindOf(lenientInteger(json, "albumType"));
    album.difficulty = albumDifficultyOf(lenientInteger(json, "difficulty"));
    album.pricing = albumPricingOf(lenientInteger(json, "pricingType"));
    album.textsCount = lenientInteger(json, "textsCount").value_or(0);
    album.reviewsCount = lenientInteger(json, "reviewsCount").value_or(0);
    album.purchasesCount = lenientInteger(json, "purchasesCount").value_or(0);
    album.averageRating = lenientFloat(json, "averageRating").value_or(0);
}

} // namespace keystrel

template <> struct std::hash<keystrel::AlbumFolder> {
    size_t operator()(const keystrel::AlbumFolder& folder) const noexcept;
};
