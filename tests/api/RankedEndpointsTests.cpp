/*
 * Runs the start call of ranked sessions through a session against the test service. It covers the
 * query that is sent, the best run that comes back once races have been pushed, and the failures
 * on an incomplete answer or a stop. Faults scripted for the start path replace the service's own
 * answer, and the recorded requests show what was sent.
 */
#include "SyncServiceSupport.h"
#include "core/Cancelled.h"

#include <future>
#include <limits>

namespace keystrel {
namespace {

using namespace testing;

constexpr const char* startPath = "api/v1/rankedsessions/start";

class RankedEndpointsTest : public SignedRacesFixture {
protected:
    RankedSession deal(float wpm) { return session->startRankedSession("en", wpm, {}); }
};

TEST_F(RankedEndpointsTest, DealsTheLanguagesTextWithTheSpeedInTheServicesNumberForm) {
    const RankedSession first = deal(42);
    EXPECT_EQ(first.text.languageCode, "en");
    EXPECT_FALSE(first.best.has_value());
    // No race has been pushed for this text yet, so there is no best run. The speed 42 goes out
    // without a decimal point.
    EXPECT_EQ(service.requests(startPath).back().query, (QueryItems{{"languageCode", "en"}, {"wpm", "42"}}));
    // NaN has no number form and is sent as 0; 0.1F must not grow extra digits.
    for (const auto& [wpm, sent] : std::vector<std::pair<float, std::string>>{
             {87.5F, "87.5"}, {std::numeric_limits<float>::quiet_NaN(), "0"}, {0.1F, "0.1"}}) {
        static_cast<void>(deal(wpm));
        EXPECT_EQ(service.requests(startPath).back().query.back().second, sent);
    }
}

TEST_F(RankedEndpointsTest, RacesTheFastestKeptRankedRunOnTheText) {
    // The first deal is needed for its text's id: both races must carry it to count as runs on
    // that text.
    const ServerText text = deal(40).text;
    RaceUpload slow = signedRace("slow run", 30);
    RaceUpload fast = signedRace("fast run", 80);
    // The text is not part of what is signed.
    slow.typingTextId = fast.typingTextId = text.id;
    ASSERT_EQ(session->pushRaces({slow, fast}, {}).results.size(), 2U);

    const RankedSession dealt = deal(40);
    ASSERT_TRUE(dealt.best.has_value());
    // Of the runs at 30 and 80 the faster one comes back, together with its own operations and
    // timing.
    EXPECT_EQ(dealt.best->wpm, 80);
    EXPECT_EQ(dealt.best->operations, fast.operations);
    EXPECT_EQ(dealt.best->totalTicks, fast.roundTiming.totalTicks);
    EXPECT_EQ(dealt.best->sectorTicks, fast.roundTiming.sectorTicks);
    EXPECT_EQ(dealt.best->racer.displayName, session->account()->displayName);
    EXPECT_EQ(dealt.best->racer.wpm, 80) << "the competitor card shows the racer's speed";
}

TEST_F(RankedEndpointsTest, RefusesABestRunWithoutItsRacerAndStopsWhenAsked) {
    // The run has a speed but no userDetails. The whole answer is refused, and the error carries
    // the HTTP status 200.
    service.script(
        startPath,
        Fault::answer(200, R"({"data": {"typingText": {"id": "0f3c2a1b-4d5e-4f70-8192-a3b4c5d6e7f8"},
                                                               "textRace": {"wpm": 50}}})"));
    EXPECT_EQ(failureOf([&] { static_cast<void>(deal(40)); }), APIError::invalidResponse(200));

    // The practice model deals through the session as its dealer, and a stop ends the wait.
    service.script(startPath, Fault::hold());
    RankedRaceDealing& dealer = *session;
    std::stop_source stop;
    auto dealing =
        std::async(std::launch::async, [&] { return dealer.startRankedSession("en", 40, stop.get_token()); });
    // The count includes the refused deal above, so the second request is the held one. Waiting
    // for it makes sure the stop meets a call already under way.
    ASSERT_TRUE(service.waitForRequests(startPath, 2));
    stop.request_stop();
    EXPECT_THROW(dealing.get(), Cancelled);
    service.releaseHeld();
}

} // namespace
} // namespace keystrel
