/*
 * Checks the customization a user has chosen, read and written as JSON, and the list of unlocked
 * rewards, which is just read. Missing and null members both become empty values, and unknown ones
 * are ignored. A member of the wrong kind fails the decoding, and in the list one bad element
 * fails all of it.
 */
#include "RecordTestSupport.h"
#include "api/customization/ServerCustomization.h"
#include "api/formats/ServiceJson.h"

#include <chrono>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono;

TEST(ServerCustomization, ReadsTextsAndFailsOnAnyOtherKind) {
    // The card style is JSON carried inside a string. It is kept as text, so the same content sent
    // as a real object is refused below.
    EXPECT_EQ(
        ServerCustomization::decode(json(R"({"avatarId": "fox", "cardStyleJson": "{\"a\":1}", "x": 1})")),
        (ServerCustomization{"fox", R"({"a":1})"}));
    EXPECT_EQ(ServerCustomization::decode(json(R"({"avatarId": null})")), ServerCustomization{});
    for (const char* data : {R"({"cardStyleJson": {"a": 1}})", R"({"avatarId": 5})", R"([])"}) {
        EXPECT_TRUE(decodingFailure(ServerCustomization::decode, json(data))) << data;
    }
}

TEST(ServerCustomization, WritesOnlyThePresentFields) {
    EXPECT_EQ(jsonText(ServerCustomization{"fox", std::nullopt}), R"({"avatarId":"fox"})");
    EXPECT_EQ(jsonText(ServerCustomization{}), "{}");
    // The style is escaped once more as a string: its quotes get a backslash, and so does the
    // slash.
    EXPECT_EQ(jsonText(ServerCustomization{std::nullopt, R"({"a":"b/c"})"}),
              R"({"cardStyleJson":"{\"a\":\"b\/c\"}"})");
}

TEST(ServerEntitlement, ReadsAListThatIsAllOrNothing) {
    const auto rewards = ServerEntitlement::decodeList(json(R"([
        {"itemType": "avatar", "itemId": "fox", "source": "achievement", "unlockedAt": "2024-01-02T21:30:05Z"},
        {"itemType": "avatar", "source": null}])"));
    EXPECT_EQ(rewards, (std::vector<ServerEntitlement>{
                           {"avatar", "fox", "achievement",
                            Date{sys_days{2024y / January / 2} + hours{21} + minutes{30} + seconds{5}}},
                           {"avatar", std::nullopt, std::nullopt, std::nullopt}}));
    EXPECT_TRUE(ServerEntitlement::decodeList(json("[]")).empty());
    // In the first and third lists the opening element reads by itself, so the failure shows that
    // it is not returned without the rest.
    for (const char* data : {R"([{"itemId": "fox"}, {"unlockedAt": "yesterday"}])", R"([{"itemId": 5}])",
                             R"([{"itemId": "fox"}, null])", R"({"itemId": "fox"})"}) {
        EXPECT_TRUE(decodingFailure(ServerEntitlement::decodeList, json(data))) << data;
    }
}

} // namespace
} // namespace keystrel
