/*
 * Writes the JSON bodies for uploading and deleting a text. Members are written one after another,
 * so the order of the statements is the order of the keys in the body. Some values come from the
 * upload and others are constants that hold for a user's own text.
 */
#include "api/texts/TextUpload.h"

#include "api/formats/ServiceJson.h"

namespace keystrel {

void writeJson(JsonWriter& writer, const TextUpload& upload) {
    // Formatted once and written twice, so "createdAt" and "publishedAt" are the same text.
    const std::string createdAt = serviceDateText(upload.createdAt);
    writer.beginObject();
    writer.key("id");
    writer.string(lowerCaseText(upload.id));
    writer.key("title");
    writer.string(upload.title);
    writer.key("text");
    writer.string(upload.text);
    writer.key("author");
    writer.string(upload.author);
    writer.key("submittedBy");
    writer.string(lowerCaseText(upload.userId));
    writer.key("languageCode");
    writer.string(upload.languageCode);
    writer.key("timeInSeconds");
    writer.integer(upload.timeInSeconds);
    writer.key("charactersCount");
    writer.integer(upload.charactersCount);
    writer.key("wordsCount");
    writer.integer(upload.wordsCount);
    writer.key("sectors");
    // An empty list is still written, as [], and the same holds for the important words below.
    writer.beginArray();
    for (const int64_t sector : upload.sectors) {
        writer.integer(sector);
    }
    writer.endArray();
    writer.key("importantWords");
    writer.beginArray();
    for (const auto& word : upload.importantWords) {
        writer.string(word);
    }
    writer.endArray();
    // Only "isDeleted" follows the upload; the other flags are constants. An array keeps them in
    // the order of sending.
    const std::pair<const char*, bool> flags[] = {{"isForUser", true},     {"isPublished", false},
                                                  {"isForKids", false},    {"isForCertificate", false},
                                                  {"isSingleWord", false}, {"isDeleted", upload.isDeleted}};
    for (const auto& [key, value] : flags) {
        writer.key(key);
        writer.boolean(value);
    }
    writer.key("forUserId");
    writer.string(upload.userId.text());
    writer.key("difficulty");
    writer.integer(1);
    writer.key("createdAt");
    writer.string(createdAt);
    // Sent even though "isPublished" is false.
    writer.key("publishedAt");
    writer.string(createdAt);
    writer.endObject();
}

// Uses the same lower-case id form as the upload, so both bodies name a text alike.
void writeJson(JsonWriter& writer, const TextDeletionRequest& request) {
    writer.beginObject();
    writer.key("textId");
    writer.string(lowerCaseText(request.textId));
    writer.key("deletedAt");
    writer.string(serviceDateText(request.deletedAt));
    writer.endObject();
}

} // namespace keystrel
