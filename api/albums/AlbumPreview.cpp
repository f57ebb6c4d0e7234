/*
 * Reads the two answers that describe one album, the preview and the download, and writes a step's
 * conditions back out as JSON. Both answers are read the same way: the metadata is required and
 * decoded first, then the texts are read as one list and put in album order. A preview's text
 * needs all its members, while a download's text does without a readable place or conditions.
 */
#include "api/albums/AlbumPreview.h"

#include "api/albums/RecordReaders.h"
#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <algorithm>

namespace keystrel {

namespace {

struct Owner {
    std::optional<Uuid> id;
    std::string name;
};

// An owner with a member that is present but not a text counts as no owner at all.
Owner ownerMember(const nlohmann::json& metadata) {
    const auto* owner = presentMember(metadata, "owner");
    if (owner == nullptr || !owner->is_object() || !holdsOnlyTexts(*owner, {"id", "name"})) {
        return {};
    }
    return {lenientUuid(*owner, "id"), lenientString(*owner, "name").value_or("")};
}

std::string languageCodeMember(const nlohmann::json& metadata) {
    const auto* language = presentMember(metadata, "language");
    // A language that is missing or not an object gives an empty code, not an error.
    if (language == nullptr || !language->is_object()) {
        return {};
    }
    return lenientString(*language, "code").value_or("");
}

AlbumMetadata requiredMetadata(const nlohmann::json& json) {
    const auto* metadata = presentMember(json, "metadata");
    // The metadata has no fallback: without it the whole preview or download fails.
    if (metadata == nullptr) {
        throw DecodingError(DecodingError::Kind::keyNotFound, "Key not found: \"metadata\"");
    }
    return AlbumMetadata::decode(*metadata);
}

// The texts in album order; texts of the same place keep the order in which they came.
template <class Text> std::vector<Text> inAlbumOrder(std::optional<std::vector<Text>> texts) {
    if (!texts) {
        return {};
    }
    // Places 2, 1, 1 come out as the two ones in arrival order, then the 2. Stability matters for
    // a download, where several texts without a readable place share 0.
    std::ranges::stable_sort(*texts, {}, &Text::sequence);
    // The move is spelled out because *texts is a part of the optional and not a local variable; a
    // plain return would copy the vector.
    return std::move(*texts);
}

} // namespace

AlbumConditions AlbumConditions::decode(const nlohmann::json& json) {
    requireObject(json, "an album step's conditions");
    return {lenientInteger(json, "minimumAttempts").value_or(0),
            lenientInteger(json, "minimumWpm").value_or(0),
            lenientDouble(json, "minimumAccuracy").value_or(0)};
}

void writeJson(JsonWriter& writer, const AlbumConditions& conditions) {
    writer.beginObject();
    writer.key("minimumAttempts");
    writer.integer(conditions.minimumAttempts);
    writer.key("minimumWpm");
    writer.integer(conditions.minimumWpm);
    writer.key("minimumAccuracy");
    writer.number(conditions.minimumAccuracy, "minimumAccuracy");
    writer.endObject();
}

AlbumMetadata AlbumMetadata::decode(const nlohmann::json& json) {
    requireObject(json, "an album's metadata");
    AlbumMetadata metadata;
    metadata.id = recordId(json, "id", "Not an album id");
    auto owner = ownerMember(json);
    metadata.ownerID = owner.id;
    metadata.ownerName = std::move(owner.name);
    // Fills the members that the album card has too, through the same reader, so a card and its
    // page cannot read them differently.
    readAlbumMembers(json, metadata);
    metadata.tags = lenientStrings(json, "tags");
    metadata.languageCode = languageCodeMember(json);
    metadata.completionsCount = lenientInteger(json, "completionsCount").value_or(0);
    metadata.createdAt = lenientDate(json, "createdAt");
    return metadata;
}

AlbumPreview::Text AlbumPreview::Text::decode(const nlohmann::json& json) {
    requireObject(json, "an album's text");
    Text text;
    text.id = recordId(json, "id", "Not a text id");
    text.title = stringMember(json, "title");
    text.sequence = integerMember(json, "sequence");
    // The conditions must be there and be an object, yet a bound missing inside them still reads
    // as 0.
    text.conditions = AlbumConditions::decode(requiredMember(json, "conditions"));
    return text;
}

AlbumPreview AlbumPreview::decode(const nlohmann::json& json) {
    requireObject(json, "an album preview");
    AlbumPreview preview;
    preview.metadata = requiredMetadata(json);
    preview.isOwned = lenientBoolean(json, "isOwned").value_or(false);
    preview.texts = inAlbumOrder(wholeList(json, "texts", Text::decode));
    return preview;
}

AlbumDownload::Text AlbumDownload::Text::decode(const nlohmann::json& json) {
    requireObject(json, "an album's text");
    Text text;
    text.text = ServerText::decode(json);
    text.sequence = lenientInteger(json, "sequence").value_or(0);
    // The object test keeps AlbumConditions::decode from throwing, which would cost the download
    // its whole list of texts and not just the conditions of this one.
    if (const auto* conditions = presentMember(json, "conditions"); conditions && conditions->is_object()) {
        text.conditions = AlbumConditions::decode(*conditions);
    }
    return text;
}

AlbumDownload AlbumDownload::decode(const nlohmann::json& json) {
    requireObject(json, "an album download");
    AlbumDownload download;
    download.metadata = requiredMetadata(json);
    // The download names its list "typingTexts", where the preview has "texts".
    download.texts = inAlbumOrder(wholeList(json, "typingTexts", Text::decode));
    return download;
}

} // namespace keystrel
