/*
 * Checks the profile the service sends, the answer to a profile update, and the bodies and answers
 * that consist of one bare JSON string. Missing and null members read as empty, and unknown ones
 * are ignored. Unlike the racer of a ranked session, a profile does not tolerate an unreadable
 * user id: that fails the decoding, as does any member of another kind.
 */
#include "api/profile/ServerProfile.h"
#include "core/DecodingError.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

ServerProfile read(const char* data) {
    return ServerProfile::decode(nlohmann::json::parse(data));
}

TEST(ServerProfile, ReadsEveryMemberAndLeavesMissingOrNullOnesEmpty) {
    // Names and countries are kept as sent, with the outer spaces and the upper case. The user id
    // compares equal although its letters differ in case.
    EXPECT_EQ(
        read(R"({"userId": "a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d", "displayName": " Ana ", "country": "DE",
                       "profilePicture": "https://pictures.example/a.png", "showMyDetailsGlobally": false,
                       "sendMeStatisticalUpdates": true, "rank": 3})"),
        (ServerProfile{Uuid::parse("A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D"), " Ana ", "DE",
                       "https://pictures.example/a.png", false, true}));
    const ServerProfile empty;
    EXPECT_EQ(read("{}"), empty);
    EXPECT_EQ(read(R"({"userId": null, "displayName": null, "country": null, "profilePicture": null,
                       "showMyDetailsGlobally": null, "sendMeStatisticalUpdates": null})"),
              empty);
    // An empty address is a value of its own and is not turned into a missing one.
    EXPECT_EQ(read(R"({"profilePicture": ""})").profilePicture, "");
}

TEST(ServerProfile, FailsOnAMemberOfAnotherKindOrAnIdThatIsNotAUuid) {
    // Nothing is converted: neither the string "true" nor the number 1 passes for a boolean.
    for (const char* data :
         {R"({"displayName": 5})", R"({"showMyDetailsGlobally": "true"})",
          R"({"sendMeStatisticalUpdates": 1})", R"({"country": ["de"]})", R"({"profilePicture": {}})",
          R"({"userId": 5})", R"({"userId": "12345"})", R"([])", R"("profile")"}) {
        EXPECT_THROW(read(data), DecodingError) << data;
    }
    // The loop above already shows that this input throws; the catch is here to compare the
    // message, which EXPECT_THROW does not look at.
    try {
        (void)read(R"({"userId": "12345"})");
    } catch (const DecodingError& error) {
        EXPECT_STREQ(error.what(), "Not a user id");
    }
}

TEST(ProfileUpdate, ReadsTheNameAndCountryWhenPresent) {
    EXPECT_EQ(ProfileUpdate::decode(nlohmann::json::object()), ProfileUpdate{});
    // The empty name counts as present, so it differs from the null name below, which leaves the
    // update empty.
    EXPECT_EQ(ProfileUpdate::decode(nlohmann::json::parse(R"({"displayName": "", "country": "FR", "x": 1})")),
              (ProfileUpdate{"", "FR"}));
    EXPECT_EQ(ProfileUpdate::decode(nlohmann::json::parse(R"({"displayName": null})")), ProfileUpdate{});
    for (const char* data : {R"({"displayName": 5})", R"({"country": false})", R"(null)", R"("Ana")"}) {
        EXPECT_THROW(ProfileUpdate::decode(nlohmann::json::parse(data)), DecodingError) << data;
    }
}

TEST(ProfileBodies, SendTheTextAloneAsOneJsonString) {
    EXPECT_EQ(bareJsonString("Ana"), R"("Ana")");
    // Quotes, slash, line break and tab are each escaped, while the ë in the next case stays as it
    // is in UTF-8.
    EXPECT_EQ(bareJsonString("A \"quoted\"/name\n\t"), R"("A \"quoted\"\/name\n\t")");
    EXPECT_EQ(bareJsonString("Zoë"), "\"Zoë\"");
    EXPECT_EQ(bareJsonString(""), R"("")");
    // The byte 0xFF does not occur in UTF-8, so there is no valid JSON string to send. The error
    // is a std::invalid_argument, as the fault lies in the input and not in an answer.
    EXPECT_THROW((void)bareJsonString("\xFF"), std::invalid_argument);
    EXPECT_EQ(decodePictureAddress("https://pictures.example/p.png"), "https://pictures.example/p.png");
    EXPECT_EQ(decodePictureAddress(""), "");
    // For a picture's address null is an error and does not stand for an empty one, unlike in the
    // profile.
    for (const auto& data : {nlohmann::json(nullptr), nlohmann::json(5), nlohmann::json::object()}) {
        EXPECT_THROW((void)decodePictureAddress(data), DecodingError) << data.dump();
    }
}

} // namespace
} // namespace keystrel
