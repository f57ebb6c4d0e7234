/*
 * Checks how a set of sync facts is reduced to the one state that is shown, and when another sync
 * is due. The state cases are a table in which several conditions often hold together, so each row
 * pins down which one wins.
 */
#include "sync/SyncState.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using Kind = SyncState::Kind;

struct StateCase {
    const char* name;
    SyncFacts facts;
    SyncState state;
};

class SyncStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(SyncStateTest, TakesTheFirstStateWhoseTestHolds) {
    EXPECT_EQ(SyncState::of(GetParam().facts), GetParam().state) << GetParam().name;
}

// The rows fix this precedence: off, syncing, keyring locked, unreachable, not on the server,
// offline, failed, and last waiting or synced by the number of changes. A job therefore shows as
// syncing even with the keyring locked.
INSTANTIATE_TEST_SUITE_P(
    States, SyncStateTest,
    ::testing::Values(
        StateCase{"off whatever else holds", {false, 2, true, false, true, 4}, {Kind::off}},
        StateCase{"a job offline and off the server", {true, 1, false, false, true, 4}, {Kind::syncing}},
        StateCase{"a locked keyring over an unreachable service and failures",
                  {true, 0, true, true, true, 3, true, true},
                  {Kind::keyringLocked}},
        StateCase{
            "a job with the keyring locked", {true, 1, true, true, false, 0, false, true}, {Kind::syncing}},
        StateCase{
            "unreachable and off the server", {true, 0, false, true, true, 2, true}, {Kind::unreachable}},
        StateCase{"off the server and offline", {true, 0, false, false, false, 5}, {Kind::notOnServer}},
        StateCase{"offline with a failure", {true, 0, true, false, true, 5}, {Kind::offline}},
        StateCase{"a failure with changes waiting", {true, 0, true, true, true, 3}, {Kind::failed}},
        StateCase{"nothing waiting", {true, 0, true, true, false, 0}, {Kind::synced}},
        StateCase{"three waiting", {true, 0, true, true, false, 3}, {Kind::waiting, 3}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            // GoogleTest accepts only letters, digits and underscores here, so "three waiting"
            // becomes "three_waiting".
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The limit is exclusive: 120 seconds is not due, 121 is. No earlier sync counts as due, while one
// dated ahead of now, as after a clock was set back, does not.
TEST(ResyncRuleTest, SyncsOnlyWhenMoreThanTwoMinutesHavePassed) {
    using namespace std::chrono_literals;
    const Date now{std::chrono::milliseconds(1'700'000'000'000)};
    EXPECT_TRUE(isResyncDue(std::nullopt, now));
    EXPECT_FALSE(isResyncDue(now - 120s, now));
    EXPECT_TRUE(isResyncDue(now - 121s, now));
    EXPECT_FALSE(isResyncDue(now + 5s, now));
}

} // namespace
} // namespace keystrel
