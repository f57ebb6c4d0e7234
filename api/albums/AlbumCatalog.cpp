/*
 * Turns the store's JSON into album cards and folders, and its numeric codes into enum values. A
 * record must be an object with a valid id; its other members fall back to defaults, so one odd
 * member does not cost the caller the whole record. The hash at the end lets folders serve as keys
 * of unordered containers.
 */
#include "api/albums/AlbumCatalog.h"

#include "api/albums/CodedCase.h"
#include "core/JsonFields.h"

namespace keystrel {

AlbumKind albumKindOf(std::optional<int64_t> code) {
    return code ? caseOfCode(allAlbumKinds, *code).value_or(AlbumKind::casual) : AlbumKind::casual;
}

AlbumDifficulty albumDifficultyOf(std::optional<int64_t> code) {
    return code ? caseOfCode(allAlbumDifficulties, *code).value_or(AlbumDifficulty::easy)
                : AlbumDifficulty::easy;
}

// An unknown code such as 7 gives paid, whereas the two functions above turn an unknown code into
// their first case.
AlbumPricing albumPricingOf(std::optional<int64_t> code) {
    return code && *code != codeOf(AlbumPricing::free) ? AlbumPricing::paid : AlbumPricing::free;
}

AlbumReference AlbumReference::decode(const nlohmann::json& json) {
    requireObject(json, "an album");
    AlbumReference album;
    album.id = recordId(json, "id", "Not an album id");
    readAlbumMembers(json, album);
    album.isFeatured = lenientBoolean(json, "isFeatured").value_or(false);
    album.isForKids = lenientBoolean(json, "isForKids").value_or(false);
    return album;
}

AlbumFolder AlbumFolder::decode(const nlohmann::json& json) {
    requireObject(json, "an album folder");
    AlbumFolder folder;
    folder.id = recordId(json, "id", "Not a folder id");
    folder.name = lenientString(json, "name").value_or("");
    folder.description = lenientString(json, "description");
    folder.albumsCount = lenientInteger(json, "albumsCount").value_or(0);
    for (const auto& text : lenientStrings(json, "coverImageUrls")) {
        if (auto address = webAddress(text)) {
            folder.coverImageURLs.push_back(std::move(*address));
        }
    }
    return folder;
}

} // namespace keystrel

// Mixes in the members that the defaulted == compares, so equal folders hash alike. A member that
// == ignores must not be added here.
size_t std::hash<keystrel::AlbumFolder>::operator()(const keystrel::AlbumFolder& folder) const noexcept {
    size_t seed = std::hash<keystrel::Uuid>{}(folder.id);
    const auto mix = [&seed](size_t value) {
        seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6U) + (seed >> 2U);
    };
    mix(std::hash<std::string>{}(folder.name));
    // The added 1 normally keeps an empty description apart from an absent one, even where the
    // empty text hashes to 0.
    mix(folder.description ? std::hash<std::string>{}(*folder.description) + 1 : 0);
    mix(std::hash<int64_t>{}(folder.albumsCount));
    for (const auto& address : folder.coverImageURLs) {
        mix(std::hash<std::string>{}(address));
    }
    return seed;
}
