/*
 * Decodes the album store's JSON into sections, listing pages and folder contents. Each decoder
 * insists on an object and then settles what one bad element costs: through wholeList it costs the
 * whole list, through everyElement the whole record. Storefront items are first read into a
 * RawItem, because type, album and folder must be weighed together before an item becomes a card
 * or a folder.
 */
#include "api/albums/Storefront.h"

#include "api/albums/CodedCase.h"
#include "api/albums/RecordReaders.h"
#include "api/formats/ServiceJson.h"
#include "core/JsonFields.h"

namespace keystrel {

namespace {

// The shape in which the service sends one storefront item. Strict: a "type" that is not an integer, or an
// "album" or "folder" that does not read, fails it.
struct RawItem {
    std::optional<int64_t> type;
    std::optional<AlbumReference> album;
    std::optional<AlbumFolder> folder;

    static RawItem decode(const nlohmann::json& json) {
        requireObject(json, "a storefront item");
        RawItem raw;
        raw.type = optionalIntegerMember(json, "type");
        // An album that is present but does not read throws even when the type says folder, and
        // wholeList then gives up all the "items" of that section.
        if (const auto* album = presentMember(json, "album")) {
            raw.album = AlbumReference::decode(*album);
        }
        if (const auto* folder = presentMember(json, "folder")) {
            raw.folder = AlbumFolder::decode(*folder);
        }
        return raw;
    }
};

// The one type that selects the folder; an item with another type, or with none, can only yield
// its album.
constexpr int64_t folderItemType = 1;

std::vector<AlbumReference> albumList(const nlohmann::json& object, std::string_view key) {
    return wholeList(object, key, AlbumReference::decode).value_or(std::vector<AlbumReference>{});
}

} // namespace

const Uuid& itemId(const Storefront::Item& item) {
    // The spelled-out return type keeps the lambda from returning a copy. The reference points
    // into `item` and must not outlive it.
    return std::visit([](const auto& payload) -> const Uuid& { return payload.id; }, item);
}

Storefront::Section Storefront::Section::decode(const nlohmann::json& json) {
    requireObject(json, "a storefront section");
    Section section;
    section.name = lenientString(json, "name").value_or("");
    const auto layout = lenientInteger(json, "layout");
    section.layout = layout ? caseOfCode(allLayouts, *layout).value_or(Layout::shelf) : Layout::shelf;
    const auto raw = wholeList(json, "items", RawItem::decode).value_or(std::vector<RawItem>{});
    // An "items" list that reads but is empty turns to "albums" too, unlike in AlbumPage::decode.
    if (raw.empty()) {
        for (auto& album : albumList(json, "albums")) {
            section.items.emplace_back(std::move(album));
        }
        return section;
    }
    for (const auto& item : raw) {
        // A type 1 item without a folder falls through to its album. A folder under another type
        // is ignored, and an item left with neither is skipped.
        if (item.type == folderItemType && item.folder) {
            section.items.emplace_back(*item.folder);
        } else if (item.album) {
            section.items.emplace_back(*item.album);
        }
    }
    return section;
}

Storefront Storefront::decode(const nlohmann::json& json) {
    requireObject(json, "a storefront");
    return {wholeList(json, "sections", Section::decode).value_or(std::vector<Section>{})};
}

AlbumPage AlbumPage::decode(const nlohmann::json& json) {
    requireObject(json, "an album page");
    AlbumPage page;
    page.folders = wholeList(json, "folders", AlbumFolder::decode).value_or(std::vector<AlbumFolder>{});
    // Calls wholeList directly because albumList would hide the difference that matters here: an
    // empty "items" that reads is kept, and only none turns to "albums".
    auto items = wholeList(json, "items", AlbumReference::decode);
    page.albums = items ? std::move(*items) : albumList(json, "albums");
    page.continuationToken = lenientNonEmptyString(json, "continuationToken");
    return page;
}

AlbumFolderContents AlbumFolderContents::decode(const nlohmann::json& json) {
    requireObject(json, "a folder's contents");
    AlbumFolderContents contents;
    contents.folder = AlbumFolder::decode(requiredMember(json, "folder"));
    contents.albums = everyElement(requiredMember(json, "albums"), "\"albums\"", AlbumReference::decode);
    return contents;
}

} // namespace keystrel
