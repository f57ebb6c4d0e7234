#include "api/races/RacePushResult.h"
#include "core/DecodingError.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using Status = RacePushResult::Status;

RacePushResult result(const char* status) {
    return RacePushResult::decode(
        nlohmann::json::parse(std::string(R"({"raceId": "r", "status": )") + status + "}"));
}

TEST(RacePushResult, ReadsTheStatusAsANumberOrAText) {
    const std::pair<const char*, Status> cases[] = {
        {"0", Status::valid},
        {"2", Status::conflicted},
        {"1", Status::invalid},
        {"7", Status::invalid},
        {"-1", Status::invalid},
        {"2.0", Status::conflicted},
        {R"("Conflicted")", Status::conflicted},
        {R"("VALID")", Status::valid},
        {R"("rejected")", Status::invalid},
        {R"("0")", Status::invalid},
    };
    for (const auto& [status, expected] : cases) {
        EXPECT_EQ(result(status).status, expected) << status;
    }
    EXPECT_TRUE(RacePushResult::isAccepted(Status::valid));
    EXPECT_TRUE(RacePushResult::isAccepted(Status::conflicted));
    EXPECT_FALSE(RacePushResult::isAccepted(Status::invalid));
}

TEST(RacePushResult, FailsTheAnswerOnAnUnreadableStatusOrResult) {
    for (const char* status : {"null", "2.5", "1e30", "true", "[]", "{}"}) {
        EXPECT_THROW(result(status), DecodingError) << status;
    }
    for (const char* data : {R"({"results": [{"raceId": "r"}]})", R"({"results": [{"status": 0}]})",
                             R"({"results": [{"raceId": 5, "status": 0}]})", R"({})", R"({"results": null})",
                             R"({"results": {}})", R"([])"}) {
        EXPECT_THROW(RacePushResult::decodeResults(nlohmann::json::parse(data)), DecodingError) << data;
    }
}

TEST(RacePushResult, ReadsTheResultsInTheServicesOrder) {
    const auto data = nlohmann::json::parse(R"({"results": [
        {"raceId": "B-2", "status": "valid", "extra": 1}, {"raceId": "a-1", "status": 1}]})");
    EXPECT_EQ(RacePushResult::decodeResults(data),
              (std::vector<RacePushResult>{{"B-2", Status::valid}, {"a-1", Status::invalid}}));
    EXPECT_TRUE(RacePushResult::decodeResults(nlohmann::json::parse(R"({"results": []})")).empty());
}

} // namespace
} // namespace keystrel
