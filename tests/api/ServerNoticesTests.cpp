/*
 * Checks how alerts and announcements from the service are decoded. Each member is read by itself:
 * one that is missing or does not read is left empty and the others are kept. A record that is not
 * an object fails, and it fails the list it stands in as well.
 */
#include "RecordTestSupport.h"
#include "api/notices/ServerNotices.h"

#include <chrono>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono;

const Date noon{sys_days{2024y / May / 1} + hours{12}};

TEST(ServerAlert, ReadsEachMemberOnItsOwn) {
    // The two dates are written differently. Without an offset the time counts as UTC, and 14:00
    // at +02:00 is 12:00 UTC, which is noon. The severity keeps its mixed case.
    EXPECT_EQ(
        ServerAlert::decode(json(R"({"id": "88888888-8888-4888-8888-888888888888", "text": "Maintenance",
        "ctaText": "Read", "ctaUrl": "https://status.example", "severity": "WaRnInG",
        "startDate": "2024-05-01T12:00:00.5", "endDate": "2024-05-01T14:00:00+02:00"})")),
        (ServerAlert{Uuid::parse("88888888-8888-4888-8888-888888888888"), "Maintenance", "Read",
                     "https://status.example", "WaRnInG", noon + milliseconds{500}, noon}));
    // Each member here is of the wrong kind or unreadable, a date given as a number included, so
    // the result equals an empty alert instead of an error.
    EXPECT_EQ(ServerAlert::decode(json(R"({"id": "alert-1", "text": 5, "ctaText": null, "ctaUrl": [],
        "severity": true, "startDate": "today", "endDate": 1714564800})")),
              ServerAlert{});
    EXPECT_TRUE(decodingFailure(ServerAlert::decode, json("null")));
}

TEST(ServerAlert, ReadsAListWhoseElementsAreAllObjects) {
    EXPECT_TRUE(ServerAlert::decodeList(json("[]")).empty());
    // An empty object is still an object, so it counts as an alert with no members and the size is
    // 2.
    EXPECT_EQ(ServerAlert::decodeList(json(R"([{"text": "a"}, {}])")).size(), 2U);
    for (const char* list : {R"([{"text": "a"}, null])", R"({"text": "a"})", R"([5])"}) {
        EXPECT_TRUE(decodingFailure(ServerAlert::decodeList, json(list))) << list;
        EXPECT_TRUE(decodingFailure(ServerAnnouncement::decodeList, json(list))) << list;
    }
}

TEST(ServerAnnouncement, ReadsEachMemberOnItsOwn) {
    EXPECT_EQ(ServerAnnouncement::decode(json(R"({"title": "New albums"})")),
              (ServerAnnouncement{"New albums", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                  std::nullopt, std::nullopt}));
    // Addresses are kept as plain text whatever their scheme, so reading one says nothing about
    // whether it can be opened. The duration is read as a point in time, not as a length.
    EXPECT_EQ(ServerAnnouncement::decode(json(R"({"title": "T", "content": "C", "imageURL": "javascript:x",
        "actionButtonName": "Go", "actionUrl": "ftp://x", "duration": "2024-05-01T12:00:00Z",
        "createdAt": "2024-05-01T12:00:00Z"})")),
              (ServerAnnouncement{"T", "C", "javascript:x", "Go", "ftp://x", noon, noon}));
}

} // namespace
} // namespace keystrel
