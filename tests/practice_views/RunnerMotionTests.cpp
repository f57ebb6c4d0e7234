#include "QuickFixture.h"
#include "lanes/RunnerMotion.h"

namespace keystrel {
namespace {

// A runner on a clock the test moves by hand, in a window, on a lane of 100 points.
class RunnerMotionTest : public QuickFixture {
protected:
    void SetUp() override {
        QuickFixture::SetUp();
        runner.setClock([this] { return now; });
        runner.setInWindow(true);
        runner.setTravel(100);
        settle();
    }

    // Takes what the lane set, as the event loop does once the lane's bindings are done.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

    void at(double seconds) {
        now = seconds;
        runner.refresh();
    }

    // A ghost that advances one unit of a 10-unit text every second, made when its run was `ticks` old.
    static QVariant ghost(int64_t ticks) {
        std::vector<TypingOperation> operations;
        for (int64_t index = 0; index < 10; ++index) {
            TypingOperation operation;
            operation.character = "a";
            operation.index = index;
            operation.timestamp = (index + 1) * 10'000'000;
            operations.push_back(operation);
        }
        return QVariant::fromValue(TrackMotion{GhostReplay(operations), 10, ticks});
    }

    double now = 10;
    RunnerMotion runner;
};

TEST_F(RunnerMotionTest, ANewDistanceGlidesFromWhereTheRunnerIsShown) {
    runner.setDistance(40);
    settle();
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 0);
    EXPECT_TRUE(runner.isMoving());
    at(10.125);
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 20);
    // Halfway there the next keystroke starts its glide from the shown 20 points.
    runner.setDistance(60);
    settle();
    at(10.25);
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 40);
    at(10.375);
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 60);
    EXPECT_FALSE(runner.isMoving());
}

TEST_F(RunnerMotionTest, GoingBackReducedMotionAndAResizeJump) {
    runner.setDistance(50);
    settle();
    at(11);
    runner.setDistance(30);
    settle();
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 30);
    // A resize puts the runner at the distance for the new travel at once.
    runner.setTravel(200);
    runner.setDistance(60);
    settle();
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 60);
    runner.setAnimates(false);
    settle();
    runner.setDistance(90);
    settle();
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 90);
    EXPECT_FALSE(runner.isMoving());
}

TEST_F(RunnerMotionTest, TheRunnerMovesByWholeDevicePixelsAndWakesOnlyForTheNextOne) {
    runner.setPixelRatio(2);
    runner.setDistance(2);
    settle();
    // Four half-points in 0.25 s: the first change is due an eighth of the glide in.
    ASSERT_TRUE(runner.nextChange());
    EXPECT_NEAR(*runner.nextChange(), 10 + 0.25 / 8, 1e-9);
    at(10.1);
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 1);
}

TEST_F(RunnerMotionTest, AGhostFollowsItsReplayAndIsLeftAloneByTheSameMotion) {
    runner.setMotion(ghost(0));
    settle();
    ASSERT_TRUE(runner.runningStart());
    EXPECT_DOUBLE_EQ(*runner.runningStart(), 10);
    // The replay ends at the line: that is where the runner rests.
    EXPECT_DOUBLE_EQ(runner.restingDistance(), 100);
    at(12.125);
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 15);
    // Between keystrokes the runner stands and waits for the next one on a timer.
    at(13.6);
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 30);
    ASSERT_TRUE(runner.nextChange());
    EXPECT_GE(*runner.nextChange(), 14);
    // The lane evaluated again with the same motion, a little later: nothing restarts.
    now = 13.63;
    runner.setMotion(ghost(3'630'000 * 10));
    settle();
    EXPECT_DOUBLE_EQ(*runner.runningStart(), 10);
    // A start 0.05 s or more away is a new replay.
    now = 13.7;
    runner.setMotion(ghost(36'000'000));
    settle();
    EXPECT_DOUBLE_EQ(*runner.runningStart(), 13.7 - 3.6);
}

TEST_F(RunnerMotionTest, AGhostThatArrivesKeepsItsLastGlideAndAWindowAgainResumesIt) {
    runner.setMotion(ghost(0));
    settle();
    at(20.1);
    // The ghost crossed the line; the lane drops the motion and puts it at the line.
    runner.setMotion({});
    runner.setDistance(100);
    settle();
    EXPECT_FALSE(runner.runningStart());
    at(20.3);
    EXPECT_DOUBLE_EQ(runner.shownDistance(), 100);

    RunnerMotion other;
    other.setClock([this] { return now; });
    other.setTravel(100);
    settle();
    now = 30;
    other.setMotion(ghost(0));
    settle();
    // Outside a window nothing plays; put into one, it goes on where the clock says.
    now = 35.5;
    other.refresh();
    EXPECT_DOUBLE_EQ(other.shownDistance(), 100);
    other.setInWindow(true);
    EXPECT_DOUBLE_EQ(other.shownDistance(), 50);
}

} // namespace
} // namespace keystrel
