#pragma once

#include "core/JsonWriter.h"
#include "data/db/Date.h"
#include "data/db/Uuid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keystrel {

// A text of the user as the text upload sends it. The service's other members are fixed for a user's
// text and written by writeJson: "isForUser" true, "isPublished", "isForKids", "isForCertificate" and
// "isSingleWord" false, "difficulty" 1, and the user's id twice, in lower case as "submittedBy" and in
// upper case as "forUserId".
struct TextUpload {
    Uuid id; // sent in lower case
    std::string title;
    std::string text;
    std::string author;
    std::string languageCode;
    int64_t timeInSeconds = 0;
    int64_t charactersCount = 0;
    int64_t wordsCount = 0;
    std::vector<int64_t> sectors;
    std::vector<std::string> importantWords;
    bool isDeleted = false;
    Uuid userId;
    Date createdAt; // also sent as "publishedAt"

    friend bool operator==(const TextUpload&, const TextUpload&) = default;
};

// The body of a text deletion.
struct TextDeletionRequest {
    Uuid textId; // sent in lower case
    Date deletedAt;

    friend bool operator==(const TextDeletionRequest&, const TextDeletionRequest&) = default;
};

// Every key always, in the service's order; throws std::invalid_argument for a text that is not UTF-8.
void writeJson(JsonWriter& writer, const TextUpload& upload);
void writeJson(JsonWriter& writer, const TextDeletionRequest& request);

} // namespace keystrel
