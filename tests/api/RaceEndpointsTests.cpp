#include "SyncServiceSupport.h"

#include <cmath>
#include <limits>

namespace keystrel {
namespace {

using namespace testing;
using namespace std::chrono;

constexpr const char* pushPath = "api/v2/usersprofile/typing/race";
constexpr const char* pullPath = "api/v2/usersprofile/typing/sync";

const Date firstSync = Date{sys_days{2024y / September / 2}} + hours{8};

class RaceEndpointsTest : public SignedRacesFixture {
protected:
    // `count` races of the guest as the pull sends them, changed a second apart from `firstSync` on.
    void keepRaces(int count) {
        for (int i = 0; i < count; ++i) {
            const auto json = nlohmann::json::parse(RacePushBody::of({finishedRace("race", 40)}).json).at(0);
            sync.addPulledRace(guestEmail(), json, firstSync + seconds{i});
        }
    }

    SyncPage<PulledRace> pull(Date cursor, const std::optional<std::string>& token = std::nullopt) {
        return session->pullRaces(cursor, token, AuthSession::syncPageSize, {});
    }
};

TEST_F(RaceEndpointsTest, PushesSignedRacesWhoseVerdictsTheServiceGivesOneByOne) {
    const RaceUpload kept = signedRace("kept", 57.3F);
    RaceUpload altered = signedRace("altered", 60);
    altered.sessionSpeed.wpm = 90;
    const auto outcome = session->pushRaces({kept, altered}, {});
    EXPECT_TRUE(outcome.unwritable.empty());
    EXPECT_EQ(outcome.results,
              (std::vector<RacePushResult>{{lowerCaseText(kept.id), RacePushResult::Status::valid},
                                           {lowerCaseText(altered.id), RacePushResult::Status::invalid}}));

    const auto sent = onlyRequest(pushPath);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    // Written in the record's own order, with the speed as the 32-bit float it is.
    EXPECT_TRUE(sent.body.starts_with(R"([{"id":")" + lowerCaseText(kept.id) + R"(","userId":")"))
        << sent.body;
    EXPECT_NE(sent.body.find(R"("sessionSpeed":{"wpm":57.3,)"), std::string::npos) << sent.body;

    EXPECT_EQ(session->pushRaces({kept}, {}).results.at(0).status, RacePushResult::Status::conflicted);
    EXPECT_EQ(sync.races(guestEmail()).size(), 1U);
}

TEST_F(RaceEndpointsTest, SendsTheRacesThatCanBeWrittenAndNamesTheOthers) {
    RaceUpload broken = signedRace("broken", 50);
    broken.accuracy = std::numeric_limits<float>::quiet_NaN();
    const RaceUpload fine = signedRace("fine", 50);
    const auto outcome = session->pushRaces({broken, fine}, {});
    ASSERT_EQ(outcome.unwritable.size(), 1U);
    EXPECT_EQ(outcome.unwritable[0].raceId, broken.id);
    EXPECT_FALSE(outcome.unwritable[0].reason.empty());
    ASSERT_EQ(outcome.results.size(), 1U);
    EXPECT_EQ(outcome.results[0].raceId, lowerCaseText(fine.id));
    EXPECT_EQ(nlohmann::json::parse(onlyRequest(pushPath).body).size(), 1U);

    EXPECT_EQ(session->pushRaces({broken}, {}).unwritable.size(), 1U);
    EXPECT_TRUE(session->pushRaces({}, {}).results.empty());
    EXPECT_EQ(service.requests(pushPath).size(), 1U) << "nothing to send sends nothing";
}

TEST_F(RaceEndpointsTest, PagesThroughTheRacesChangedAfterTheCursor) {
    keepRaces(250);
    const auto first = pull(SyncDate::sentinel());
    EXPECT_EQ(first.items.size(), 100U);
    ASSERT_TRUE(first.hasMore());
    EXPECT_EQ(service.requests(pullPath).back().query,
              (QueryItems{{"LastSyncDate", "0001-01-01T00:00:00Z"}, {"PageSize", "100"}}));
    const auto second = pull(SyncDate::sentinel(), first.continuationToken);
    EXPECT_EQ(service.requests(pullPath).back().query.size(), 3U);
    const auto third = pull(SyncDate::sentinel(), second.continuationToken);
    EXPECT_EQ(second.items.size(), 100U);
    EXPECT_EQ(third.items.size(), 50U);
    EXPECT_FALSE(third.hasMore());
    EXPECT_NE(first.items.front().id, third.items.back().id);

    // A cursor at the 200th race's change leaves the 50 after it.
    const auto later = pull(*second.items.back().syncDate);
    EXPECT_EQ(later.items.size(), 50U);
    EXPECT_EQ(later.items.front().id, third.items.front().id);
}

TEST_F(RaceEndpointsTest, SkipsAPulledRaceThatDoesNotReadAndKeepsTheRest) {
    keepRaces(1);
    auto notARace = nlohmann::json::parse(RacePushBody::of({finishedRace("private words", 40)}).json).at(0);
    auto keystrokeless = notARace;
    notARace["id"] = "12345";
    keystrokeless["id"] = lowerCaseText(Uuid::random());
    keystrokeless["operations"][0].erase("isError");
    sync.addPulledRace(guestEmail(), notARace, firstSync + seconds{5});
    sync.addPulledRace(guestEmail(), keystrokeless, firstSync + seconds{6});

    const auto page = pull(SyncDate::sentinel());
    EXPECT_EQ(page.items.size(), 1U);
    ASSERT_EQ(page.skipped.size(), 2U);
    EXPECT_NE(page.skipped[0].find("Not a race id"), std::string::npos) << page.skipped[0];
    for (const auto& reason : page.skipped) {
        EXPECT_EQ(reason.find("private words"), std::string::npos) << "a reason names the record's content";
    }
}

TEST_F(RaceEndpointsTest, PullsBackAPushedRaceAsItWasSent) {
    const RaceUpload race = signedRace("round trip", 48.5F);
    ASSERT_EQ(session->pushRaces({race}, {}).results.at(0).status, RacePushResult::Status::valid);
    const auto page = pull(SyncDate::sentinel());
    ASSERT_EQ(page.items.size(), 1U);
    const PulledRace& pulled = page.items[0];
    EXPECT_EQ(pulled.id, race.id);
    EXPECT_EQ(pulled.operations, race.operations);
    EXPECT_EQ(pulled.sessionSpeed, race.sessionSpeed);
    EXPECT_EQ(pulled.totalTicks, race.roundTiming.totalTicks);
    EXPECT_EQ(pulled.sectorTicks, race.roundTiming.sectorTicks);
    EXPECT_EQ(pulled.finishedAt, time_point_cast<seconds>(race.finishedAt));
    EXPECT_FALSE(pulled.isOffline);
    EXPECT_TRUE(pulled.syncDate.has_value());
}

} // namespace
} // namespace keystrel
