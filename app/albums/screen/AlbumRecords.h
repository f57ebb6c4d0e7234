#pragma once

#include "api/albums/AlbumCatalog.h"
#include "api/albums/Storefront.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace keystrel {

// The albums area's records as the views read them: maps of plain values, ids as lower-case text,
// classifications by case name ("free", "challenging"), dates as QDateTime.

[[nodiscard]] QString idText(const Uuid& id);
[[nodiscard]] std::optional<Uuid> idFrom(const QString& text);
[[nodiscard]] QDateTime dateTime(Date date);

[[nodiscard]] QString pricingName(AlbumPricing pricing);
[[nodiscard]] QString kindName(AlbumKind kind);

// id, title, coverURL, description, category, pricing, kind, textsCount, reviewsCount, averageRating,
// purchasesCount.
[[nodiscard]] QVariantMap albumReferenceMap(const AlbumReference& album);
// id, name, description, hasDescription, albumsCount, coverURLs.
[[nodiscard]] QVariantMap folderMap(const AlbumFolder& folder);
// The folder a view hands back; none without a readable id.
[[nodiscard]] std::optional<AlbumFolder> folderFrom(const QVariantMap& map);
// name, layout, albums (album maps), folders (folder maps), in the service's order.
[[nodiscard]] QVariantMap sectionMap(const Storefront::Section& section);

} // namespace keystrel
