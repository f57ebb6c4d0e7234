/*
 * Checks the figures and notices for the user's identity and the two ways into typing, ranked
 * races and training. The functions turn stats, connection flags and practice options into
 * numbers, texts and symbol names, with no state between calls. The texts are compared whole, in
 * English.
 */
#include "HomeTestSupport.h"
#include "app/home/model/IdentityHeader.h"
#include "app/home/model/Launchpad.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(IdentityHeader, FiguresPreferTheRankedSpeedUnlessItRoundsToNothing) {
    EXPECT_EQ(IdentityFigures::from(std::nullopt), (IdentityFigures{0, 0}));
    HomeStats stats;
    // 0.4 rounds to 0, so the recent speed is shown instead, with 41.5 rounded up to 42. The
    // sessions add up to 7 + 3.
    stats.rankedRecentWpm = 0.4;
    stats.recentWpm = 41.5;
    stats.languageSessions = 7;
    stats.rankedSessions = 3;
    EXPECT_EQ(IdentityFigures::from(stats), (IdentityFigures{42, 10}));
    // 0.5 rounds up to 1, which is enough for the ranked speed to be used again.
    stats.rankedRecentWpm = 0.5;
    EXPECT_EQ(IdentityFigures::from(stats).displayWpm, 1);
    // With 3 ranked sessions on top, the sum must stop at the maximum, since signed overflow is
    // undefined.
    stats.languageSessions = INT64_MAX;
    EXPECT_EQ(IdentityFigures::from(stats).totalSessions, INT64_MAX);
}

TEST(IdentityHeader, AccountStates) {
    EXPECT_TRUE(showsSignInButton(true, false));
    EXPECT_TRUE(showsSignInButton(false, true));
    EXPECT_FALSE(showsSignInButton(false, false));
    // The notice begins at 10 sessions and needs the first flag, however many sessions there are.
    EXPECT_FALSE(showsGuestNotice(true, 9));
    EXPECT_TRUE(showsGuestNotice(true, 10));
    EXPECT_FALSE(showsGuestNotice(false, 100));
}

TEST(Launchpad, RankedChamberByState) {
    const HomeLocale locale = usEnglish();
    const std::string connect = "Connect to the internet to join ranked races";
    const std::string signIn = "Sign in again to compete in ranked races";
    const std::string serverDown = "Can't reach the server — ranked races are back once it answers";
    const std::string withoutService =
        "Ranked races need a Keystrel service, which this copy is not set up to reach";
    using enum OfflineReason;
    struct Case {
        bool canStart;
        bool online;
        bool needsSignIn;
        OfflineReason offline;
        std::optional<std::string> badge;
        std::string subtitle;
    };
    // A needed sign-in decides the subtitle before the offline reason does. The badge follows the
    // connection first: the triangle appears only while online, and noService shows no badge.
    const std::vector<Case> cases{
        {false, true, true, network, "exclamationmark.triangle.fill", signIn},
        {false, true, false, network, std::nullopt, connect},
        {false, false, true, network, "wifi.slash", signIn},
        {false, false, false, network, "wifi.slash", connect},
        {false, false, false, server, "wifi.slash", serverDown},
        {false, false, true, server, "wifi.slash", signIn},
        {false, false, false, noService, std::nullopt, withoutService},
    };
    for (const auto& [canStart, online, needsSignIn, offline, badge, subtitle] : cases) {
        // The button reads "Offline" in each of these cases, even in those where the connection is
        // up and only the start is barred.
        EXPECT_EQ(RankedChamber::of(canStart, online, needsSignIn, offline, locale),
                  (RankedChamber{false, badge, subtitle, "Offline", "wifi.slash"}));
    }
    // Names are matched with their case, and any other name, including the empty one, gives
    // network.
    for (const auto& [name, reason] :
         {std::pair{"network", network}, std::pair{"server", server}, std::pair{"noService", noService},
          std::pair{"", network}, std::pair{"Server", network}}) {
        EXPECT_EQ(offlineReasonNamed(name), reason) << name;
    }
    // Once a race can start, the remaining arguments make no difference. Both rounds pass the
    // server reason, and one asks for a sign-in.
    for (const bool online : {true, false}) {
        EXPECT_EQ(
            RankedChamber::of(true, online, !online, server, locale),
            (RankedChamber{true, std::nullopt, "Random text, no guides \u00b7 Climb the global leaderboard",
                           "Start Race", "flag.checkered"}));
    }
}

TEST(Launchpad, TrainingSummaryShowsAtMostThreeSettings) {
    const HomeLocale locale = usEnglish();
    const std::string none = "Pick any text and practice at your own pace";
    PracticeOptions options;
    options.withTimer = false;
    EXPECT_EQ(trainingSummary(options, locale), none);
    // The timer and the guard against multiple spaces never appear in the summary, so the text for
    // no settings remains.
    options.withTimer = true;
    options.preventMultiSpaces = true;
    EXPECT_EQ(trainingSummary(options, locale), none);

    // Four settings that can be shown are now on. They are listed in a fixed order and cut after
    // three, which drops the one for casing.
    options.textLength = PracticeTextLength::shortLength;
    options.withStartingLights = true;
    options.stickyCorrect = true;
    options.ignoreCasing = true;
    EXPECT_EQ(trainingSummary(options, locale), "Short \u00b7 Starting Lights \u00b7 Sticky");

    PracticeOptions two;
    two.withStartingLights = true;
    two.ignoreSpecialCharacters = true;
    EXPECT_EQ(trainingSummary(two, locale), "Starting Lights \u00b7 No Symbols");
    // The text length comes first again, although it was set last. Until then it had its default,
    // which adds nothing to the summary.
    two.withStartingLights = false;
    two.textLength = PracticeTextLength::veryLong;
    EXPECT_EQ(trainingSummary(two, locale), "Very long \u00b7 No Symbols");
}
