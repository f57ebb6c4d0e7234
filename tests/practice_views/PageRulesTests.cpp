#include "page/ActionsLayout.h"
#include "page/PageRules.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

// Times are counted in ticks, ten million to the second.
constexpr int64_t second = 10'000'000;

TEST(PageRules, TheClockCountsDownFromATimeLimitAndRunsOutBelowTenSeconds) {
    struct Case {
        int64_t elapsed;
        std::optional<int64_t> limit;
        StatusClock clock;
    };
    // With a limit of 60 s, 55.5 s elapsed leaves 4.5 s and is running out, while exactly 10 s
    // left is not yet. At 70 s the clock stops at 0 and does not go negative. Without a limit it
    // shows the elapsed time and never runs out.
    const std::vector<Case> cases{
        {55 * second + second / 2, 60 * second, {4 * second + second / 2, true, true}},
        {50 * second, 60 * second, {10 * second, true, false}},
        {70 * second, 60 * second, {0, true, true}},
        {75 * 60 * second, std::nullopt, {75 * 60 * second, false, false}},
    };
    // A run that timed out at its last keystroke, 3 s before the limit, has no time left.
    EXPECT_EQ(statusClock(57 * second, 60 * second, true).ticks, 0);
    for (const auto& c : cases) {
        const auto clock = statusClock(c.elapsed, c.limit);
        EXPECT_EQ(clock.ticks, c.clock.ticks);
        EXPECT_EQ(clock.isCountdown, c.clock.isCountdown);
        EXPECT_EQ(clock.isRunningOut, c.clock.isRunningOut);
    }
}

// Simple formatters handed to albumStepChips(), so the expected texts do not depend on a locale.
std::string percent(float accuracy) {
    return std::to_string(static_cast<int>(accuracy)) + "%";
}

std::string attempts(int64_t count) {
    return std::to_string(count) + (count == 1 ? " Attempt" : " Attempts");
}

TEST(PageRules, TheStepChipsTellTheBestsAgainstTheConditions) {
    AlbumRunStep step;
    step.bestWpm = 61.5F;
    step.bestAccuracy = 97;
    step.attemptCount = 4;
    // Without conditions there is nothing to meet, so the last member of each chip is empty and
    // not false. The speed of 61.5 is shown rounded, as 62.
    EXPECT_EQ(albumStepChips(step, percent, attempts),
              (std::vector<StepChip>{{"speedometer", "62 WPM", std::nullopt},
                                     {"target", "97%", std::nullopt},
                                     {"repeat", "4 Attempts", std::nullopt}}));

    step.state = AlbumRunStep::State::passed;
    step.attemptCount = 3;
    // Five attempts, 60 WPM and 98% accuracy are asked for.
    step.conditions = StepConditions{5, 60, 98};
    // 61.5 WPM meets 60, while 97% misses 98% and 3 attempts miss 5. The chip "Passed" follows the
    // step's state and appears although two conditions are not met.
    EXPECT_EQ(albumStepChips(step, percent, attempts),
              (std::vector<StepChip>{{"checkmark.circle.fill", "Passed", true},
                                     {"speedometer", "62 / +60 WPM", true},
                                     {"target", "97% / +98%", false},
                                     {"repeat", "3/5 Attempts", false}}));
}

TEST(PageRules, TheAttemptBannerTellsTheFirstThingTheAttemptAchieved) {
    AlbumStepContext context{{},
                             {},
                             TypingText(Uuid::random(), "Step", "", "asdf", "en", {}, {}, 60, false, false,
                                        std::nullopt, 0, false, systemNow(), false, std::nullopt,
                                        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                        false),
                             std::nullopt,
                             std::nullopt,
                             3};
    context.step.state = AlbumRunStep::State::open;
    AlbumRunStep next;
    next.sequence = 4;
    context.next = next;
    AlbumAttemptOutcome outcome;
    // Without an outcome there is no banner.
    EXPECT_FALSE(albumAttemptBanner(std::nullopt, context, true));
    EXPECT_EQ(albumAttemptBanner(outcome, context, true)->kind, AttemptBanner::Kind::moreAttempts);
    // A run of a step passed before it began tells nothing.
    EXPECT_FALSE(albumAttemptBanner(outcome, context, false));
    // The outcome's flags are set one after another and never cleared, so each check also shows
    // which one wins: passing over the call for more attempts, and a completed album over passing.
    outcome.passedNow = true;
    // The 4 is the sequence of the next step, set above.
    EXPECT_EQ(albumAttemptBanner(outcome, context, true),
              (AttemptBanner{AttemptBanner::Kind::passed, false, 4}));
    outcome.reachedMilestone = true;
    EXPECT_TRUE(albumAttemptBanner(outcome, context, true)->reachedMilestone);
    outcome.completedAlbum = true;
    EXPECT_EQ(albumAttemptBanner(outcome, context, true)->kind, AttemptBanner::Kind::completed);
}

// A child of a fixed size that answers a width with a height of its own.
class Box final : public ui::Subview {
public:
    Box(double width, double height) : width_(width), height_(height) {}
    ui::Size sizeThatFits(const ui::Proposal& proposal) const override {
        // A proposed width is taken as it is; a proposed height is ignored.
        return {proposal.width.value_or(width_), height_};
    }

private:
    double width_;
    double height_;
};

TEST(PageRules, TheRatingSitsBesideTheButtonsOnlyWhenTheyKeepTheirWidth) {
    const PracticeActionsLayout layout;
    const Box buttons(500, 30);
    const Box rating(200, 40);
    const std::vector<const ui::Subview*> one{&buttons};
    const std::vector<const ui::Subview*> two{&buttons, &rating};

    // The buttons ask for 500 and get 40 more. An infinite proposal gives the same size as none,
    // so the layout does not grow without end.
    EXPECT_EQ(layout.sizeThatFits({}, one), (ui::Size{540, 30}));
    EXPECT_EQ(layout.sizeThatFits({std::numeric_limits<double>::infinity(), std::nullopt}, one),
              (ui::Size{540, 30}));
    // 540 + 12 + 200 is enough room; a point less is not.
    EXPECT_EQ(layout.sizeThatFits({752, std::nullopt}, two), (ui::Size{752, 40}));
    // One point short, the rating moves below: 30 for the buttons, a gap of 8 and 40 for the
    // rating make 78.
    EXPECT_EQ(layout.sizeThatFits({751, std::nullopt}, two), (ui::Size{751, 30 + 8 + 40}));

    const auto beside = layout.place({0, 0, 752, 40}, two);
    // The lower buttons are centred on the rating: (40 - 30) / 2 = 5.
    EXPECT_DOUBLE_EQ(beside[0]->y, 5);
    EXPECT_EQ(beside[0]->proposal.width, 540);
    // The rating starts after the buttons and the gap: 540 + 12.
    EXPECT_DOUBLE_EQ(beside[1]->x, 552);
    const auto stacked = layout.place({0, 0, 751, 78}, two);
    // Stacked, the rating keeps to the right edge, 751 - 200 = 551, and starts at 30 + 8 = 38.
    EXPECT_DOUBLE_EQ(stacked[1]->x, 551);
    EXPECT_DOUBLE_EQ(stacked[1]->y, 38);
    // Stacked in bounds narrower than the rating, the rating is given the bounds' width.
    const auto narrow = layout.place({0, 0, 150, 78}, two);
    EXPECT_EQ(narrow[1]->proposal.width, 150);
    EXPECT_DOUBLE_EQ(narrow[1]->x, 0);
}

} // namespace
} // namespace keystrel
