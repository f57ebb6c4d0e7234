#pragma once

#include "api/albums/Storefront.h"
#include "data/db/Uuid.h"

#include <optional>
#include <span>

namespace keystrel {

enum class StoreLoad { idle, loading, loaded, failed };

// What the store tab shows.
enum class StorePageContent { offline, skeleton, storefront, failure };

// A reload keeps the storefront already shown; only the first load shows the skeleton.
[[nodiscard]] StorePageContent storePageContent(bool available, StoreLoad load, bool hasSections);

// The first folder of the storefront with this id, sections and items in order; albums are passed over,
// and an id that no folder has any more is opened as an album.
[[nodiscard]] std::optional<AlbumFolder> folderWithId(std::span<const Storefront::Section> sections,
                                                      const Uuid& id);

} // namespace keystrel
