#pragma once

#include "app/home/model/HomeLocale.h"

#include <cstdint>
#include <optional>
#include <string>

namespace keystrel {

// The home page shows the newest albums only while the service can be used and the albums are loading or
// at least one has arrived.
[[nodiscard]] bool showsNewestAlbums(bool isOnlineAvailable, bool isLoading, bool hasAlbums);

// Placeholder tiles stand in only while nothing has arrived yet; a reload keeps the tiles it has.
[[nodiscard]] bool showsNewestAlbumPlaceholders(bool isLoading, bool hasAlbums);

// The tag on a tile's cover: "Challenging" or "Casual".
[[nodiscard]] std::string albumKindTag(bool isChallenging, const HomeLocale& locale);

// "%lld texts" under a tile.
[[nodiscard]] std::string albumTextsCount(int64_t textsCount, const HomeLocale& locale);

// The rating beside it, always with one fraction digit ("4.0"); none for an album without reviews.
[[nodiscard]] std::optional<std::string> albumRatingText(int64_t reviewsCount, double averageRating,
                                                         const HomeLocale& locale);

} // namespace keystrel
