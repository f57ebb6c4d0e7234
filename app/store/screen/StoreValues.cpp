/*
 * Builds the store's QML values from album items, spotlight items and folders, converting texts,
 * ids and counts once so that the views only read them.
 */
#include "StoreValues.h"

#include "AlbumRecords.h"
#include "AlbumTexts.h"
#include "app/support/TextConversion.h"

namespace keystrel {
namespace {

QString actionName(StoreAction action) {
    switch (action) {
    case StoreAction::view:
        return QStringLiteral("view");
    case StoreAction::open:
        return QStringLiteral("open");
    case StoreAction::get:
        // Leaves the switch for the shared return below, which also answers for a value outside
        // the enum.
        break;
    }
    return QStringLiteral("get");
}

} // namespace

// A missing cover becomes an empty text and a missing folder count 0. Both forms of the stats line
// are worked out here, so a view can swap between them without another call.
StoreCardValue::StoreCardValue(const StoreAlbumItem& item)
    : id_(idText(item.id)), title_(qText(item.title)), category_(qText(item.category)),
      coverURL_(qText(item.coverURL.value_or(""))), isFolder_(item.isFolder()), isKept_(item.isKept),
      action_(actionName(actionOf(item))), ratingText_(AlbumTexts::ratingText(item.rating)),
      downloadsText_(qText(compactCount(item.downloads, AlbumTexts::localeName()))),
      folderAlbums_(static_cast<double>(item.folderAlbums.value_or(0))), full_(statsLine(item, false)),
      compact_(statsLine(item, true)) {}

StoreSpotlightValue::StoreSpotlightValue(const StoreSpotlightItem& item)
    : id_(idText(item.id)), title_(qText(item.title)), description_(qText(item.description)),
      coverURL_(qText(item.coverURL.value_or(""))), isFolder_(item.isFolder) {}

StoreFolderValue::StoreFolderValue(const AlbumFolder& folder)
    : id_(idText(folder.id)), name_(qText(folder.name)),
      albumsCount_(static_cast<double>(folder.albumsCount)) {
    for (const std::string& url : folder.coverImageURLs) {
        coverURLs_ << qText(url);
    }
}

} // namespace keystrel
