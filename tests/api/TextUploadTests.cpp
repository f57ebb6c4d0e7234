/*
 * Compares the JSON of text uploads and deletion requests with the exact text expected, so key
 * order, the case of ids and the escaped slash all count. The two ids are parsed from different
 * cases, and each is expected somewhere in the case it was not given in, so copying the input
 * through would not pass.
 */
#include "api/formats/ServiceJson.h"
#include "api/texts/TextUpload.h"

#include <chrono>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono;

const Uuid textId = *Uuid::parse("0F3C2A1B-4D5E-6F70-8192-A3B4C5D6E7F8");
const Uuid userId = *Uuid::parse("a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d");
// The 640 milliseconds must disappear: the expected texts stop at whole seconds.
const Date created = Date{sys_days{2024y / May / 1}} + hours{12} + milliseconds{640};

TEST(TextUpload, WritesEveryKeyWithTheUsersIdInBothCases) {
    // These 13 values become 21 keys. Among them the user's id is written twice, as submittedBy
    // and forUserId, and the creation date also serves as publishedAt.
    const TextUpload upload{textId, "Mein Text", "Hallo Welt/2", "Ich", "de",   45,     12,
                            2,      {6},         {"Welt"},       false, userId, created};
    EXPECT_EQ(
        jsonText(upload),
        R"({"id":"0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8","title":"Mein Text","text":"Hallo Welt\/2",)"
        R"("author":"Ich","submittedBy":"a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d","languageCode":"de",)"
        R"("timeInSeconds":45,"charactersCount":12,"wordsCount":2,"sectors":[6],"importantWords":["Welt"],)"
        R"("isForUser":true,"isPublished":false,"isForKids":false,"isForCertificate":false,)"
        R"("isSingleWord":false,"isDeleted":false,"forUserId":"A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D",)"
        R"("difficulty":1,"createdAt":"2024-05-01T12:00:00Z","publishedAt":"2024-05-01T12:00:00Z"})");
}

TEST(TextUpload, WritesEmptyListsAndTheDeletedFlag) {
    const TextUpload upload{textId, "", "", "", "en", 0, 0, 0, {}, {}, true, userId, created};
    const auto json = nlohmann::json::parse(jsonText(upload));
    // The same 21 keys as above: empty values are written, not left out.
    EXPECT_EQ(json.size(), 21u);
    EXPECT_EQ(json["sectors"], nlohmann::json::array());
    EXPECT_EQ(json["importantWords"], nlohmann::json::array());
    EXPECT_EQ(json["isDeleted"], true);
}

TEST(TextDeletionRequest, SendsTheTextsIdInLowerCase) {
    EXPECT_EQ(jsonText(TextDeletionRequest{textId, created}),
              R"({"textId":"0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8","deletedAt":"2024-05-01T12:00:00Z"})");
}

} // namespace
} // namespace keystrel
